/*
 * Checks which piece a spawner or a chain head brings out, first on the choice functions alone and
 * then on a loaded board. The choice tests pass SpawnChoice a scripted set of rules that agrees to
 * listed kinds and logs its questions, so the resulting piece and the order of asking can both be
 * compared. The board tests add counting creator blocks to the template registry and the panel
 * list, load a stage, and call GravityDropItemRow on the cell below the creator. They then compare
 * the piece, the number of spawn actions and the effect of the spawn line flag.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "GravityFixture.h"
#include "board/gravity/SpawnChoice.h"
#include "board/gravity/SpawnRules.h"
#include "board/panels/CreatorPanel.h"
#include "board/panels/PanelManager.h"
#include "core/enums/EnumRegistry.h"
#include "platform/object/Templates.h"

namespace gravitytest {
namespace {

// Answers yes for the listed kinds and records every question in order ("Key(top)", "Food", ...).
class ScriptedRules : public SpawnRules {
public:
    explicit ScriptedRules(std::set<std::string> yes) : yes(std::move(yes)) {}
    bool Food(bool istop) override { return Ask("Food", istop); }
    bool Spiral(bool istop) override { return Ask("Spiral", istop); }
    // Takes no top flag and is logged as a top question, like Mystery and Chameleon. A spawner
    // block that asked one of these would leave a "(top)" entry in its log and fail the
    // comparison.
    bool Donut() override { return Ask("Donut", true); }
    bool TimeBomb(bool istop) override { return Ask("TimeBomb", istop); }
    bool Mystery() override { return Ask("Mystery", true); }
    bool Chameleon() override { return Ask("Chameleon", true); }
    bool Key(bool istop) override { return Ask("Key", istop); }
    // Grows with each question and is never cleared, so a case needs its own rules object to get a
    // clean log.
    std::vector<std::string> asked;

private:
    // Logs before it answers, so refused questions are in the record too. The suffix affects the
    // log alone: "Key" in the yes set agrees to both Key and Key(top).
    bool Ask(const std::string& kind, bool istop) {
        asked.push_back(istop ? kind + "(top)" : kind);
        return yes.count(kind) > 0;
    }
    std::set<std::string> yes;
};

// One row: the spawner, the kinds that are due, the expected piece and the expected questions. For
// Creator_Key_Food with just Food due, Key is refused, Food agrees, the piece is None and the log
// reads Key, Food.
struct CreatorCase {
    PanelType creator;
    std::set<std::string> yes;
    ItemType piece;  // None: the goal keeper made a food piece
    std::vector<std::string> asked;
};

}  // namespace

TEST(SpawnChoice, EachSpawnerAsksItsKindsInTableOrderAndStopsAtTheFirstThatAgrees) {
    // Rows where two kinds are due pin the order: Creator_Food_Sprial with Food and Spiral both
    // due logs Food alone. Rows with nothing due show that every kind of that spawner is asked
    // before the choice falls back to Normal.
    const std::vector<CreatorCase> cases = {
        {PanelType::Creator_Food, {"Food"}, ItemType::None, {"Food"}},
        {PanelType::Creator_Food, {}, ItemType::Normal, {"Food"}},
        {PanelType::Creator_Sprial, {"Spiral"}, ItemType::Spiral, {"Spiral"}},
        {PanelType::Creator_Sprial, {}, ItemType::Normal, {"Spiral"}},
        {PanelType::Creator_TimeBomb, {"TimeBomb"}, ItemType::TimeBomb, {"TimeBomb"}},
        {PanelType::Creator_Food_Sprial, {"Food", "Spiral"}, ItemType::None, {"Food"}},
        {PanelType::Creator_Food_Sprial, {"Spiral"}, ItemType::Spiral, {"Food", "Spiral"}},
        {PanelType::Creator_Food_TimeBomb, {"TimeBomb"}, ItemType::TimeBomb, {"Food", "TimeBomb"}},
        {PanelType::Creator_Food_TimeBomb, {}, ItemType::Normal, {"Food", "TimeBomb"}},
        {PanelType::Creator_Sprial_TimeBomb, {"Spiral", "TimeBomb"}, ItemType::Spiral, {"Spiral"}},
        {PanelType::Creator_Sprial_TimeBomb, {"TimeBomb"}, ItemType::TimeBomb, {"Spiral", "TimeBomb"}},
        {PanelType::Creator_Key, {"Key"}, ItemType::Key, {"Key"}},
        {PanelType::Creator_Key_Food, {"Key", "Food"}, ItemType::Key, {"Key"}},
        {PanelType::Creator_Key_Food, {"Food"}, ItemType::None, {"Key", "Food"}},
        {PanelType::Creator_Key_Food, {}, ItemType::Normal, {"Key", "Food"}},
        {PanelType::Creator_Key_TimeBomb, {"TimeBomb"}, ItemType::TimeBomb, {"Key", "TimeBomb"}},
        {PanelType::Creator_Key_TimeBomb, {}, ItemType::Normal, {"Key", "TimeBomb"}},
    };
    for (const CreatorCase& c : cases) {
        ScriptedRules rules(c.yes);
        const auto piece = SpawnChoice::Creator(c.creator, rules);
        const std::string name(EnumRegistry::Name(c.creator));
        // Must stop the test here, since the next lines dereference the optional.
        ASSERT_TRUE(piece.has_value()) << name;
        EXPECT_EQ(piece->type, c.piece) << name;
        // Spiral and food pieces carry no colour; the Normal, TimeBomb and Key pieces of the table
        // get a random one.
        EXPECT_EQ(piece->color, c.piece == ItemType::Spiral || c.piece == ItemType::None ? ColorType::None
                                                                                           : ColorType::Rnd)
            << name;
        EXPECT_EQ(rules.asked, c.asked) << name;
    }
    // Food is due here, so an empty result must come from the panel type and not from a refusal.
    // The log is shared by both calls and has to stay empty.
    ScriptedRules rules({"Food"});
    EXPECT_FALSE(SpawnChoice::Creator(PanelType::Creator_Empty, rules).has_value());
    EXPECT_FALSE(SpawnChoice::Creator(PanelType::Ice_Cage, rules).has_value());
    EXPECT_TRUE(rules.asked.empty());
}

TEST(SpawnChoice, AChainHeadAsksFoodThenTheSixCollectiblesAsTopSpawns) {
    // The full order of questions; a case expects the leading part of it, up to the kind that
    // agreed.
    const std::vector<std::string> order = {"Food(top)", "Spiral(top)", "Donut(top)",    "TimeBomb(top)",
                                            "Mystery(top)", "Chameleon(top)", "Key(top)"};
    // The count includes the question that agreed. It is 7 both when Key agrees and when nothing
    // does, because Key is asked last.
    struct Case {
        std::set<std::string> yes;
        ItemType piece;
        ColorType color;
        size_t asked;
    };
    const std::vector<Case> cases = {
        {{}, ItemType::Normal, ColorType::Rnd, 7},
        {{"Food", "Spiral"}, ItemType::None, ColorType::None, 1},
        {{"Spiral", "Key"}, ItemType::Spiral, ColorType::None, 2},
        {{"Donut"}, ItemType::Donut, ColorType::None, 3},
        {{"TimeBomb", "Mystery"}, ItemType::TimeBomb, ColorType::Rnd, 4},
        {{"Mystery"}, ItemType::Mystery, ColorType::Rnd, 5},
        {{"Chameleon", "Key"}, ItemType::Chameleon, ColorType::Rnd, 6},
        {{"Key"}, ItemType::Key, ColorType::Rnd, 7},
    };
    for (const Case& c : cases) {
        ScriptedRules rules(c.yes);
        const SpawnPiece piece = SpawnChoice::TopSpawn(rules);
        EXPECT_EQ(piece.type, c.piece);
        EXPECT_EQ(piece.color, c.color);
        // With Donut due the count is 3, so the log must equal Food(top), Spiral(top), Donut(top).
        EXPECT_EQ(rules.asked, std::vector<std::string>(order.begin(), order.begin() + static_cast<long>(c.asked)));
    }
}

namespace {

// A spawner block that counts its spawn actions.
class CountingCreator : public CreatorPanel {
public:
    void AddAction() override { ++actions; }
    // Static because the template builds the blocks and the tests hold no pointer to them. All
    // blocks share it, so it has to be reset before a new count.
    static inline int actions = 0;
};

// Makes two creator kinds available to a stage, built as counting blocks.
class Spawners : public GravityFixture {
protected:
    void SetUp() override {
        GravityFixture::SetUp();
        CountingCreator::actions = 0;
        for (PanelType t : {PanelType::Creator_Key, PanelType::Creator_Food_Sprial}) {
            const std::string name = "Panel_" + std::string(EnumRegistry::Name(t));
            platform::Templates::Register(name, [](platform::GameObject& root) {
                auto* p = root.AddComponent<CountingCreator>();
                p->List_Sprite = {"c1"};
                p->ItemExist = false;
                p->ItemDrop = false;
                p->PanelDestroy = false;
            });
            // The same name goes into the template registry and the panel list; it is what links
            // the panel type to the builder above.
            PanelManager::Instance->List_Panel.push_back({t, name});
        }
    }
    // Works on its own copy of the stage and returns it. Cells are stored row by row, nine to a
    // row, so (4,3) is index 4 + 9 * 3 = 31. The panel is appended, which keeps the layers the
    // text grid already gave the cell.
    static Stage WithLayer(Stage stage, int x, int y, PanelType type) {
        stage.panels[static_cast<size_t>(x + 9 * y)].listinfo.push_back(PanelData{type, 1, 0, {}});
        return stage;
    }
};

}  // namespace

TEST_F(Spawners, ACellBelowASpawnerBlockGetsItsPieceAndTheBlockPlaysItsAction) {
    for (PanelType creator : {PanelType::Creator_Key, PanelType::Creator_Food_Sprial}) {
        // Without this reset the second creator would be compared with a running total of 2.
        CountingCreator::actions = 0;
        // Column 4 is no spawn column: spawners ignore the spawn lines.
        Stage stage = WithLayer(StageFromText(GridWith({{4, 3, "-"}, {4, 4, "-"}})), 4, 3, creator);
        Load(stage);
        EXPECT_TRUE(Cell(4, 4)->GravityDropItemRow(nullptr));
        ASSERT_NE(ItemAt(4, 4), nullptr) << EnumRegistry::Name(creator);
        EXPECT_EQ(ItemAt(4, 4)->m_ItemType, ItemType::Normal);  // none of its kinds is due
        EXPECT_EQ(CountingCreator::actions, 1);
        // The piece is made for the lower cell and never occupies the creator's own.
        EXPECT_EQ(ItemAt(4, 3), nullptr);
        // The piece belongs to the cell before its fall is over, so its position is compared once
        // the board has come to rest.
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(AtCellPosition(4, 4));
    }
}

// Runs both layouts with the spawn line on and off, four boards in all.
TEST_F(Spawners, AnEmptyCreatorSpawnsByTheSpawnLineFlagsOfTheCellBelowIt) {
    struct Case {
        const char* name;
        std::string grid;
    };
    // Straight below the creator, and diagonally below it past a gap (the straight source is a solid block);
    // the diagonal sources are blocked so no side drop fills the cell instead.
    const Case cases[] = {
        {"straight", GridWith({{4, 3, "C"}, {3, 3, "#"}, {5, 3, "#"}, {4, 4, "-"}})},
        {"diagonal_past_a_gap", GridWith({{4, 2, "#"}, {4, 3, "_"}, {3, 3, "C"}, {5, 3, "#"}, {4, 4, "-"}})},
    };
    for (const Case& c : cases) {
        for (bool column : {true, false}) {
            Stage stage = StageFromText(c.grid);
            // Column 4 is the column of the cell being filled. In the diagonal layout the creator
            // stands in column 3, so a result that follows this flag shows that the lower cell's
            // column decides.
            stage.defaultSpawnLine[4] = column;
            Load(stage);
            // Makes the upper left the first diagonal to be tried, which is where the second
            // layout has its creator.
            Cell(4, 4)->Side_Dir = SQR_DIR::TOPLEFT;
            // The return value and the presence of a piece must both follow the flag: a
            // switched-off line gives false and leaves the cell empty.
            EXPECT_EQ(Cell(4, 4)->GravityDropItemRow(nullptr), column) << c.name;
            EXPECT_EQ(ItemAt(4, 4) != nullptr, column) << c.name;
        }
    }
}

}  // namespace gravitytest
