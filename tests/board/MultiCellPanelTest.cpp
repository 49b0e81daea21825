/*
 * Tests panels that span several cells or act on the board when they break: cake, jewel tree,
 * stele and sweet tree. A test writes layers into a stage record with AddLayer, loads it, and then
 * hits the panels directly or through a cell. Cake blasts end in RecordingAbility, which stores
 * each request so that the test decides when the cake is removed. The other panels run their own
 * effects, and the tests read the resulting pieces, goals and clips from the board. One test needs
 * no board and only reads a jewel tree record from JSON.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "BoardFx.h"
#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/panels/CakePanel.h"
#include "board/panels/JewelTreePanel.h"
#include "board/panels/S_TreePanel.h"
#include "board/panels/StelePanel.h"
#include "core/json/JsonReader.h"
#include "engine/AbilityManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"

namespace {

// Adds the layer on top of those the cell already has, so the order of calls is the order of
// layers. It changes only the record and has to come before LoadStage.
void AddLayer(Stage& s, int x, int y, PanelType type, int defence, int value = 0) {
    s.panels[static_cast<size_t>(x + 9 * y)].listinfo.push_back(PanelData{type, defence, value, {}});
}

// A runner that keeps the cake blasts it is asked for instead of running them.
class RecordingAbility : public AbilityManager {
public:
    // Both lists grow together: removals[i] is the completion that belongs to cakes[i].
    std::vector<Board*> cakes;
    std::vector<Complete> removals;
    // Ends at once without calling `complete`, so the quarters stay on the board until the test
    // runs the stored completion.
    platform::Routine Co_Ability_CakePanel(Board* board, Complete complete) override {
        cakes.push_back(board);
        removals.push_back(std::move(complete));
        co_return;
    }
};

// Adds the clips these panels play and the recording runner to the board fixture.
class MultiCell : public boardfx::BoardFxFixture {
protected:
    void SetUp() override {
        BoardFxFixture::SetUp();
        for (const char* name : {"bigJewel_destroy1", "bigJewel_destroy2", "coinbox_destroy", "slate_find"}) {
            platform::AudioClip* clip = platform::AudioClips::Define(name, 0.2f);
            auto clipSound = std::make_unique<Sound>(sound, clip);
            clipSound->List_Source = sound->AudioObjs;
            // The raw pointer has to be taken before the move below empties clipSound. The list
            // then owns the sound, so it must live as long as the table entry is used.
            sound->Dic_Sound.emplace(clip->Name(), clipSound.get());
            sound->m_List_Sound.push_back(std::move(clipSound));
        }
        ability = MakeObject("AbilityManager")->AddComponent<RecordingAbility>();
    }
    static std::string Walled(std::initializer_list<CellToken> open) { return GridWith(open, "#"); }
    // One hit on `p`; the accepted flag.
    static bool Hit(Panel* p, Board* source = nullptr) {
        // Stays false if the panel makes no report at all, so a silent panel reads as a refused
        // hit.
        bool accepted = false;
        p->Brust(source, [&](bool ok, Panel*) { accepted = ok; });
        return accepted;
    }
    RecordingAbility* ability = nullptr;
};

// ---- cake -------------------------------------------------------------------------------------------------------

TEST_F(MultiCell, ACakeBlastsOnceAtItsEighthHitWhateverItsQuartersStartWith) {
    // The same eight hits are expected for each start value, which shows that the blast depends on
    // the shared hit count and not on the quarters' defence.
    for (int start : {2, 3, 5}) {
        SCOPED_TRACE("quarters at " + std::to_string(start));
        Stage s = StageFromText(GridWith({{3, 3, "-"}, {4, 3, "-"}, {3, 4, "-"}, {4, 4, "-"}}));
        AddLayer(s, 3, 3, PanelType::Cake_A, start);
        AddLayer(s, 4, 3, PanelType::Cake_B, start);
        AddLayer(s, 3, 4, PanelType::Cake_C, start);
        AddLayer(s, 4, 4, PanelType::Cake_D, start);
        LoadStage(s);
        // The fixture, and with it the runner, is shared by the three passes, so requests from the
        // last pass must go.
        ability->cakes.clear();
        ability->removals.clear();
        TakeClips();
        const PanelType kinds[] = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C, PanelType::Cake_D};
        const int cells[4][2] = {{3, 3}, {4, 3}, {3, 4}, {4, 4}};
        std::vector<CakePanel*> quarters;
        for (int q = 0; q < 4; ++q) {
            auto* cake = dynamic_cast<CakePanel*>(Cell(cells[q][0], cells[q][1])->GetPanel(kinds[q]));
            ASSERT_NE(cake, nullptr);
            // All four quarters point to quarter A, A itself included.
            EXPECT_EQ(cake->CakePanel_A.Get(), quarters.empty() ? cake : quarters[0]);
            EXPECT_TRUE(Cell(cells[q][0], cells[q][1])->m_IsCakeBoard);
            quarters.push_back(cake);
        }

        for (int hit = 1; hit <= 7; ++hit) {
            // (hit - 1) % 4 walks round the quarters: hits 1 to 7 go to A, B, C, D, A, B, C. The
            // eighth, below, goes to D, so each quarter takes two.
            ASSERT_TRUE(Hit(quarters[static_cast<size_t>((hit - 1) % 4)])) << hit;
            Step();  // one clip per frame
        }
        EXPECT_TRUE(ability->cakes.empty());
        EXPECT_EQ(TakeClips(), std::vector<std::string>(7, "bigJewel_destroy1"));
        EXPECT_TRUE(Hit(quarters[3]));
        ASSERT_EQ(ability->cakes.size(), 1u);
        // The request names the cell of quarter A although D took the last hit.
        EXPECT_EQ(ability->cakes[0], Cell(3, 3));
        EXPECT_EQ(TakeClips(), std::vector<std::string>{"bigJewel_destroy2"});
        for (CakePanel* q : quarters) EXPECT_FALSE(Hit(q)) << "the blast starts once";
        EXPECT_EQ(ability->cakes.size(), 1u);

        // Only this stored call takes the cake away: it clears the panel and the cake flag on all
        // four cells.
        ability->removals[0]();
        for (const auto& c : cells) {
            EXPECT_EQ(Cell(c[0], c[1])->GetPanel<CakePanel>(), nullptr);
            EXPECT_FALSE(Cell(c[0], c[1])->m_IsCakeBoard);
        }
    }
}

TEST_F(MultiCell, WhileACakeBlastRunsCakesRefuseSplashesButCountDirectHits) {
    Stage s = StageFromText(GridWith({{3, 3, "-"}, {4, 3, "-"}, {3, 4, "-"}, {4, 4, "-"}}));
    AddLayer(s, 3, 3, PanelType::Cake_A, 3);
    AddLayer(s, 4, 3, PanelType::Cake_B, 3);
    AddLayer(s, 3, 4, PanelType::Cake_C, 3);
    AddLayer(s, 4, 4, PanelType::Cake_D, 3);
    LoadStage(s);
    auto* a = Cell(3, 3)->GetPanel<CakePanel>();
    ASSERT_NE(a, nullptr);
    // Set by hand in place of a running blast. The flag is static, so it has to be cleared again
    // before the test ends.
    AbilityManager::IsCakeAbility = true;
    // A source cell makes this a splash, which is refused and not counted. The same hit without a
    // source is accepted below.
    EXPECT_FALSE(Hit(a, Cell(2, 3)));
    EXPECT_EQ(a->CakeBurstCnt, 0);
    EXPECT_TRUE(Hit(a));
    EXPECT_EQ(a->CakeBurstCnt, 1);
    AbilityManager::IsCakeAbility = false;
    EXPECT_TRUE(Hit(a, Cell(2, 3)));
    // Quarter A has now taken two accepted hits, one direct and one splash. -1 marks it as used
    // up, so a third hit is refused.
    EXPECT_EQ(a->Defence, -1) << "used up at its last defence";
    EXPECT_FALSE(Hit(a));
}

// ---- jewel tree -------------------------------------------------------------------------------------------------

TEST_F(MultiCell, AJewelTreeTurnsPlainPiecesIntoItsPiecesAtItsFourthHit) {
    struct Case {
        std::vector<CellToken> plain;
        // Pieces expected to change: the tree has four to give, but cannot change more than there
        // are plain ones, so 5 gives 4 and 2 gives 2.
        size_t changed;
    };
    const Case cases[] = {
        {{{0, 8, "R"}, {2, 8, "G"}, {6, 8, "B"}, {8, 8, "Y"}, {8, 0, "P"}}, 4},
        {{{0, 8, "R"}, {8, 8, "Y"}}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.plain.size()) + " plain pieces");
        std::vector<CellToken> open = c.plain;
        for (const CellToken t : {CellToken{3, 3, "#"}, CellToken{4, 3, "#"}, CellToken{3, 4, "#"}, CellToken{4, 4, "#"}})
            open.push_back(t);
        // Everything except the plain pieces starts as wall, so no other cell holds a piece the
        // tree could pick.
        std::vector<std::string> t(81, "#");
        std::string grid;
        for (const CellToken& k : open) t[static_cast<size_t>(k.x + 9 * k.y)] = k.token;
        for (const std::string& k : t) grid += k + " ";
        Stage s = StageFromText(grid);
        for (const auto& cell : {std::pair{3, 3}, std::pair{4, 3}, std::pair{3, 4}, std::pair{4, 4}})
            s.panels[static_cast<size_t>(cell.first + 9 * cell.second)].listinfo.resize(1);  // the floor only
        AddLayer(s, 3, 3, PanelType::JewelTree_A, 1);
        AddLayer(s, 4, 3, PanelType::JewelTree_B, 1);
        AddLayer(s, 3, 4, PanelType::JewelTree_C, 1);
        AddLayer(s, 4, 4, PanelType::JewelTree_D, 1);
        // Kind and colour go together by index. The repeated Bomb is why two bombs are expected
        // when all four are placed.
        s.JewelTreeItem = {ItemType::Bomb, ItemType::Bomb, ItemType::Line_C, ItemType::Rainbow};
        s.JewelTreeItemColor = {ColorType::RED, ColorType::BLUE, ColorType::GREEN, ColorType::None};
        LoadStage(s);
        auto* tree = dynamic_cast<JewelTreePanel*>(Cell(3, 3)->GetPanel(PanelType::JewelTree_A));
        ASSERT_NE(tree, nullptr);
        for (const auto& cell : {std::pair{4, 3}, std::pair{3, 4}, std::pair{4, 4}})
            EXPECT_EQ(Cell(cell.first, cell.second)->GetPanel<JewelTreePanel>(), tree) << "one tree over four cells";

        const std::pair<int, int> through[] = {{3, 3}, {4, 3}, {3, 4}, {4, 4}};
        // Each hit goes in through another cell, yet all of them raise the same counter, because
        // the four cells share one tree.
        for (int hit = 0; hit < 4; ++hit) {
            Board* cell = Cell(through[hit].first, through[hit].second);
            cell->PanelBrust(nullptr);
            ASSERT_TRUE(tree->isCo_Jewel);
            EXPECT_EQ(tree->JewelCnt, hit + 1);
            EXPECT_TRUE(cell->m_PanelBrusting) << "the hitting cell waits for the routine";
            EXPECT_FALSE(Hit(tree)) << "a hit while the routine runs is refused";
            EXPECT_EQ(tree->JewelCnt, hit + 1);
            // Both the routine and the cell must be finished before the next hit, which would
            // otherwise be refused. The limit of 600 keeps a stuck routine from hanging the test.
            ASSERT_TRUE(StepUntil([&] { return !tree->isCo_Jewel && !cell->m_PanelBrusting; }, 600));
        }
        std::map<ItemType, int> kinds;
        for (const CellToken& p : c.plain)
            if (const Item* piece = ItemAt(p.x, p.y)) ++kinds[piece->m_ItemType];
        // Five plain pieces leave 5 - 4 = 1 Normal, two leave none. A kind that is absent reads as
        // 0.
        EXPECT_EQ(kinds[ItemType::Normal], static_cast<int>(c.plain.size() - c.changed));
        EXPECT_EQ(kinds[ItemType::Bomb] + kinds[ItemType::Line_C] + kinds[ItemType::Rainbow], static_cast<int>(c.changed));
        // With only two plain pieces the test does not fix which two of the four kinds are used,
        // just their total.
        if (c.changed == 4) {
            EXPECT_EQ(kinds[ItemType::Bomb], 2);
            EXPECT_EQ(kinds[ItemType::Line_C], 1);
            EXPECT_EQ(kinds[ItemType::Rainbow], 1);
        }
        // The counter starts over after the fourth hit.
        EXPECT_EQ(tree->JewelCnt, 0);
        EXPECT_EQ(Cell(4, 4)->GetPanel<JewelTreePanel>(), tree) << "the tree stays";
        for (const CellToken& p : c.plain) EXPECT_FALSE(Cell(p.x, p.y)->m_ItemBrusting);
    }
}

TEST(JewelTreeRecord, AShortListKeepsTheDefaultsForTheMissingPieces) {
    std::string error;
    const std::optional<Stage> s =
        JsonReader::Read<Stage>(R"({"JewelTreeItem": ["Bomb", "Rainbow"], "JewelTreeItemColor": ["RED"]})", &error);
    ASSERT_TRUE(s) << error;
    // Compared with a default Stage instead of fixed kinds, so the test still holds if the
    // defaults change.
    const Stage defaults;
    EXPECT_EQ(s->JewelTreeItem[0], ItemType::Bomb);
    EXPECT_EQ(s->JewelTreeItem[1], ItemType::Rainbow);
    EXPECT_EQ(s->JewelTreeItem[2], defaults.JewelTreeItem[2]);
    EXPECT_EQ(s->JewelTreeItem[3], defaults.JewelTreeItem[3]);
    EXPECT_EQ(s->JewelTreeItemColor[0], ColorType::RED);
    EXPECT_EQ(s->JewelTreeItemColor[3], defaults.JewelTreeItemColor[3]);
    EXPECT_FALSE(JsonReader::Read<Stage>(R"({"JewelTreeItem": ["Bomb", "Bomb", "Bomb", "Bomb", "Bomb"]})"))
        << "a longer list still fails";
}

// ---- stele ------------------------------------------------------------------------------------------------------

TEST_F(MultiCell, AThreeByTwoSteleIsFoundOnlyWhenItsLastCoverBreaksAndCountsOnce) {
    Stage s = StageFromText(GridWith({}));
    // Entry 2 + 9 * 2 = 20, the top left cell. All six stele layers carry it as their value, which
    // ties them to one stele.
    constexpr int origin = 2 + 9 * 2;
    for (int y = 2; y <= 3; ++y)
        for (int x = 2; x <= 4; ++x) {
            AddLayer(s, x, y, PanelType::Stele, 4, origin);
            AddLayer(s, x, y, PanelType::Stele_Hide, 1);
        }
    LoadStage(s);
    ASSERT_FALSE(missions->List_MsInfo_PC.empty());
    // The stage names no goal; it is derived from the layers, and six stele layers make one goal
    // of 1.
    EXPECT_EQ(missions->List_MsInfo_PC[0].kind, MissionKind::Stele);
    EXPECT_EQ(missions->List_MsInfo_PC[0].count, 1);
    auto* stele = Cell(2, 2)->GetPanel<StelePanel>();
    ASSERT_NE(stele, nullptr);
    ASSERT_EQ(stele->m_ListSteleBoard.size(), 6u);
    EXPECT_EQ(stele->m_ListSteleBoard[0], Cell(2, 2));
    EXPECT_EQ(Cell(4, 3)->GetPanel<StelePanel>(), stele);

    std::vector<Panel*> covers;
    for (int y = 2; y <= 3; ++y)
        for (int x = 2; x <= 4; ++x) covers.push_back(Cell(x, y)->GetPanel(PanelType::Stele_Hide));
    TakeClips();
    // Breaks five of the six covers. After each one the stele is still there and the goal still at
    // 1.
    for (size_t i = 0; i + 1 < covers.size(); ++i) {
        ASSERT_TRUE(Hit(covers[i]));
        EXPECT_EQ(missions->List_MsInfo_PC[0].count, 1);
        EXPECT_NE(Cell(2, 2)->GetPanel<StelePanel>(), nullptr);
    }
    ASSERT_TRUE(Hit(covers.back()));
    EXPECT_EQ(missions->List_MsInfo_PC[0].count, 0);
    for (int y = 2; y <= 3; ++y)
        for (int x = 2; x <= 4; ++x) EXPECT_EQ(Cell(x, y)->GetPanel(PanelType::Stele), nullptr);
    const std::vector<std::string> clips = TakeClips();
    // Counted within the whole list, since other clips may have played during the six hits.
    EXPECT_EQ(std::count(clips.begin(), clips.end(), "slate_find"), 1);
    // Asking again finds nothing more to count.
    stele->Brust(nullptr, [](bool, Panel*) {});
    // The goal stays at 0 and does not drop to -1.
    EXPECT_EQ(missions->List_MsInfo_PC[0].count, 0);
}

// ---- sweet tree -------------------------------------------------------------------------------------------------

TEST_F(MultiCell, ABrokenSweetTreeDropsThePieceItsRowDraws) {
    struct Case {
        const char* name;
        std::vector<int32_t> row;
        ItemType expected;
    };
    std::vector<int32_t> keyOnly(15, 0);
    // One weight per outcome: entry 14 is the key and entry 13 the ghost. With a single weight
    // above zero the draw has only one possible result, so its size does not matter.
    keyOnly[14] = 5;
    std::vector<int32_t> ghostOnly(15, 0);
    ghostOnly[13] = 1;
    const Case cases[] = {
        {"key only", keyOnly, ItemType::Key},
        {"ghost only", ghostOnly, ItemType::Ghost},
        {"all zero", std::vector<int32_t>(15, 0), ItemType::Normal},
        {"short row of zeros", std::vector<int32_t>(3, 0), ItemType::Normal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage s = StageFromText(GridWith({{4, 4, "-"}}));
        AddLayer(s, 4, 4, PanelType::S_Tree, 2);
        s.S_Tree_SettingType = S_TreeSettingType::Hard;
        s.isOrderNMission = true;
        // The goal is written with count 0; loading replaces it with 2, the defence of the one
        // tree on the board.
        s.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::S_Tree, 0}};
        LoadStage(s);
        EXPECT_EQ(missions->List_MsInfo_PC[0].count, 2);
        S_TreeData table;
        // Only the row of the stage's own setting is filled, so a draw from another row would give
        // a different piece.
        table.List_Prob[static_cast<size_t>(S_TreeSettingType::Hard)] = c.row;
        ItemManager::Instance->m_S_TreeData = table;
        Panel* tree = Cell(4, 4)->GetPanel<S_TreePanel>();
        ASSERT_NE(tree, nullptr);
        ASSERT_TRUE(Hit(tree));
        EXPECT_EQ(ItemAt(4, 4), nullptr) << "nothing drops before the last hit";
        ASSERT_TRUE(Hit(tree));
        // No frame is stepped after the last hit, so the piece must be in the cell by the time
        // Brust returns.
        Item* dropped = ItemAt(4, 4);
        ASSERT_NE(dropped, nullptr);
        EXPECT_EQ(dropped->m_ItemType, c.expected);
        if (c.expected == ItemType::Normal) {
            // A plain piece has to come with a real colour, not None or Rnd.
            EXPECT_GE(static_cast<int>(dropped->m_Color), static_cast<int>(ColorType::RED));
            EXPECT_LE(static_cast<int>(dropped->m_Color), static_cast<int>(ColorType::ORANGE));
        }
    }
}

}  // namespace
