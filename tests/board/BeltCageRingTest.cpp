/*
 * Loads small walled stages and checks how three kinds of panel change the board: belts carry
 * pieces along, keys wear bottle cages down, and a ring pulls a piece in. Layers are pushed into
 * the stage data first, and LoadStage then builds the cells from it. No swap is played, so the
 * tests push the driver into its matching step by hand and wait for the board to come to rest.
 * Board keeps its cages and rings in static lists, which show when the last one is gone. Pieces
 * are compared by pointer, which tells a moved piece from a copy.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/BottleCagePanel.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/RingPanel.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/steps/BaseStep.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "support/StageFixture.h"

namespace {

// A board of solid blocks with only the listed cells open: nothing refills and nothing matches by chance.
std::string Walled(std::initializer_list<CellToken> open) { return GridWith(open, "#"); }

// Builds the JSON record a belt layer carries as its extra text. The arguments go in without
// escaping, so they must be plain words. The open belt below gives its three cells the same index,
// 7.
std::string Belt(const char* type, const char* in, const char* out, int index = 1) {
    return std::string("{\"Type\": \"") + type + "\", \"Dir_In\": \"" + in + "\", \"Dir_Out\": \"" + out +
           "\", \"WaropIndex\": " + std::to_string(index) + "}";
}

// Cells are stored row by row, nine to a row, so (3, 4) is entry 3 + 9 * 4 = 39. The stage data is
// edited here, not the live board, so call this before LoadStage.
void AddLayer(Stage& s, int x, int y, PanelType type, int defence, int value = 0, std::string add = {}) {
    s.panels[static_cast<size_t>(x + 9 * y)].listinfo.push_back(PanelData{type, defence, value, std::move(add)});
}

class BeltCageRing : public StageFixture {
protected:
    // One player move's worth of turn steps, from the matching step to the goal check (which ends the move).
    void Turn() {
        // The flag stands for a move in progress. With no real swap to raise it, it is set here,
        // and the goal check at the end of the turn clears it again.
        BaseStep::isItemStep = true;
        Driver().SetStep(StepType::Matching);
        // A failed ASSERT leaves Turn but not the test that called it, so the checks after the
        // call still run.
        ASSERT_TRUE(StepUntil([&] { return !BaseStep::isItemStep; }, 600)) << "the turn never ends";
    }
    // True once the board is at rest, false when `frames` pass first.
    bool Settle(int frames = 600) {
        return StepUntil(
            [&] {
                // One busy cell is enough to keep waiting. The count of layer bursts is tested
                // beside the flag, so a cell is busy while either of them is set.
                for (Board* b : Driver().m_ListBoard)
                    if (b->m_ItemBrusting || b->m_PanelBrusting || b->m_DropAnim || b->m_PanelBrusting_Ctn > 0)
                        return false;
                // Right after SetStep(Matching) no cell is bursting yet; without this test the
                // wait would end before the matching step had done anything.
                return Driver().m_StepType != StepType::Matching;
            },
            frames);
    }
    int Goal(MissionKind kind) const {
        for (const MissionInfo& m : missions->List_MsInfo_PC)
            if (m.kind == kind) return m.count;
        // A missing goal gives -1, so it can't be mistaken for a finished one, whose count is 0.
        return -1;
    }
};

// ---- conveyer belts ---------------------------------------------------------------------------------------------

TEST_F(BeltCageRing, ALoopOfFourCarriesEveryPieceOneCellPerTurnAndBackAfterFour) {
    // Clockwise: (3,3) -> (4,3) -> (4,4) -> (3,4) -> (3,3).
    Stage s = StageFromText(Walled({{3, 3, "R"}, {4, 3, "Y"}, {4, 4, "G"}, {3, 4, "B"}}));
    // The exit side of one cell faces the entry side of the next: (3,3) leaves on the right and
    // (4,3) is entered from the left. With four Mid cells the loop has neither start nor end.
    AddLayer(s, 3, 3, PanelType::ConveyerBelt, 1, 0, Belt("Mid", "Bottom", "Right"));
    AddLayer(s, 4, 3, PanelType::ConveyerBelt, 1, 0, Belt("Mid", "Left", "Bottom"));
    AddLayer(s, 4, 4, PanelType::ConveyerBelt, 1, 0, Belt("Mid", "Top", "Left"));
    AddLayer(s, 3, 4, PanelType::ConveyerBelt, 1, 0, Belt("Mid", "Right", "Top"));
    LoadStage(s);
    // The cells stand in travel order, which the index arithmetic below relies on.
    const int loop[4][2] = {{3, 3}, {4, 3}, {4, 4}, {3, 4}};
    std::vector<Item*> pieces;
    for (const auto& c : loop) pieces.push_back(ItemAt(c[0], c[1]));
    for (Item* p : pieces) ASSERT_NE(p, nullptr);

    // The fourth turn brings the pieces back to the cells they started from.
    for (int turn = 1; turn <= 4; ++turn) {
        Turn();
        for (int i = 0; i < 4; ++i) {
            // Piece i has moved `turn` places along the loop: on turn 2, piece 3 is at loop[(3 +
            // 2) % 4] = loop[1], the cell (4,3).
            const auto& at = loop[(i + turn) % 4];
            Board* cell = Cell(at[0], at[1]);
            ASSERT_EQ(cell->m_Item.Get(), pieces[static_cast<size_t>(i)]) << "turn " << turn << " piece " << i;
            // The link must hold both ways: the cell points to the piece, and the piece to its new
            // cell.
            EXPECT_EQ(pieces[static_cast<size_t>(i)]->m_Board, cell);
            const platform::Vector3 pos = pieces[static_cast<size_t>(i)]->transform()->position();
            EXPECT_NEAR(pos.x, cell->GetBoardPos().x, 1e-4);
            EXPECT_NEAR(pos.y, cell->GetBoardPos().y, 1e-4);
            EXPECT_FALSE(cell->CoveyerItem) << "the parking slot empties at the end of the turn";
        }
    }
}

TEST_F(BeltCageRing, AnOpenBeltSendsItsLastPieceOffAndACopyInAtItsStart) {
    struct Case {
        const char* end;  // the End cell's token
        bool copied;
    };
    // With a piece on the End cell a copy of it enters at Start; with an empty End cell nothing
    // enters and Start is left empty.
    for (const Case c : {Case{"G", true}, Case{"-", false}}) {
        SCOPED_TRACE(c.end);
        Stage s = StageFromText(Walled({{3, 4, "R"}, {4, 4, "Y"}, {5, 4, c.end}}));
        AddLayer(s, 3, 4, PanelType::ConveyerBelt, 1, 0, Belt("Start", "Left", "Right", 7));
        AddLayer(s, 4, 4, PanelType::ConveyerBelt, 1, 0, Belt("Mid", "Left", "Right", 7));
        AddLayer(s, 5, 4, PanelType::ConveyerBelt, 1, 0, Belt("End", "Left", "Right", 7));
        LoadStage(s);
        Item* a = ItemAt(3, 4);
        Item* b = ItemAt(4, 4);
        Item* last = ItemAt(5, 4);
        // Read before the turn, as the piece goes back to the pool during it; the empty End cell
        // has no piece to ask.
        const ColorType lastColor = last ? last->m_Color : ColorType::None;
        // The link from the Start belt to its End cell exists as soon as the stage is loaded.
        ASSERT_EQ(Cell(3, 4)->GetConveyerBeltPanel()->EndBoard, Cell(5, 4));

        Turn();
        EXPECT_EQ(ItemAt(4, 4), a);
        EXPECT_EQ(ItemAt(5, 4), b);
        Item* start = ItemAt(3, 4);
        if (c.copied) {
            ASSERT_NE(start, nullptr);
            EXPECT_NE(start, last) << "a copy enters, the piece itself left the board";
            EXPECT_EQ(start->m_Color, lastColor);
            EXPECT_FALSE(last->gameObject()->activeSelf()) << "the leaving piece went back to the pool";
        } else {
            EXPECT_EQ(start, nullptr);
        }
    }
}

TEST_F(BeltCageRing, ABeltWhoseRecordDoesNotReadKeepsItsPieceAndTheTurnGoesOn) {
    Stage s = StageFromText(Walled({{3, 4, "R"}, {4, 4, "Y"}}));
    // This text can't be parsed as a belt record, yet the panel itself is still created, which the
    // checks after loading confirm.
    AddLayer(s, 3, 4, PanelType::ConveyerBelt, 1, 0, "{not a belt");
    // This belt is fed from the broken one on its left, and its exit on the right leads to a solid
    // block.
    AddLayer(s, 4, 4, PanelType::ConveyerBelt, 1, 0, Belt("Mid", "Left", "Right"));
    LoadStage(s);
    Item* kept = ItemAt(3, 4);
    Item* moved = ItemAt(4, 4);
    ConveyerBeltPanel* broken = Cell(3, 4)->GetConveyerBeltPanel();
    ASSERT_NE(broken, nullptr);
    EXPECT_FALSE(broken->HasBeltRecord());

    Turn();
    EXPECT_EQ(ItemAt(3, 4), kept) << "never parked, never lost";
    EXPECT_TRUE(kept->gameObject()->activeSelf());
    EXPECT_EQ(ItemAt(4, 4), moved) << "fed nothing and taken by no belt, its piece stays";
    for (const char* arrow : {"Active_1_1", "Active_1_2", "Active_2_1", "Mask", "Particle"})
        for (platform::Transform* t : broken->gameObject()->transform()->Children())
            if (t->gameObject()->name() == arrow) {
                EXPECT_FALSE(t->gameObject()->activeSelf()) << arrow;
            }
}

// The rotation follows from the two directions alone, so no stage is needed. The x and z angles
// are compared, y is not.
TEST(BeltRecord, CornersTurnByTheirEntrySide) {
    struct Case {
        ConveyerBeltDir in, out;
        platform::Vector3 euler;
    };
    // The clockwise corner, Top to Left, is turned about z alone. The counterclockwise corners,
    // Left to Top and Right to Bottom, are also flipped by 180 degrees about x.
    const Case cases[] = {
        {ConveyerBeltDir::Left, ConveyerBeltDir::Right, {0, 0, 0}},
        {ConveyerBeltDir::Bottom, ConveyerBeltDir::Top, {0, 0, -270}},
        {ConveyerBeltDir::Top, ConveyerBeltDir::Left, {0, 0, -90}},
        {ConveyerBeltDir::Left, ConveyerBeltDir::Top, {180, 0, 0}},
        {ConveyerBeltDir::Right, ConveyerBeltDir::Bottom, {180, 0, 180}},
    };
    for (const Case& c : cases) {
        ConveyerBeltInfo info;
        info.Dir_In = c.in;
        info.Dir_Out = c.out;
        const platform::Vector3 e = info.GetRotation();
        EXPECT_FLOAT_EQ(e.x, c.euler.x) << static_cast<int>(c.in) << "->" << static_cast<int>(c.out);
        EXPECT_FLOAT_EQ(e.z, c.euler.z) << static_cast<int>(c.in) << "->" << static_cast<int>(c.out);
    }
}

// ---- bottle cages -----------------------------------------------------------------------------------------------

class Cages : public BeltCageRing {
protected:
    // Opens the two caged cells, the key cell (4, 2) and the cells in `more`, and walls up the
    // rest. The goal is given as 0 and gets its count at loading: two cages of defence 2 make 4.
    void LoadCages(int defence, std::initializer_list<CellToken> more = {}) {
        std::vector<CellToken> open{{2, 6, "R"}, {6, 6, "B"}, {4, 2, "G"}};
        open.insert(open.end(), more.begin(), more.end());
        // Walled takes an initializer list, which can't be made from a vector at run time, so the
        // 81 tokens are laid out here.
        std::vector<std::string> t(81, "#");
        for (const CellToken& c : open) t[static_cast<size_t>(c.x + 9 * c.y)] = c.token;
        std::string grid;
        for (const std::string& k : t) grid += k + " ";
        Stage s = StageFromText(grid);
        AddLayer(s, 2, 6, PanelType::Bottle_Cage, defence);
        AddLayer(s, 6, 6, PanelType::Bottle_Cage, defence);
        s.isOrderNMission = true;
        s.missionInfo = {MissionInfo{MissionType::OrderN, MissionKind::Bottle, 0}};
        LoadStage(s);
    }
    // Puts a key of `color` at (x, y) and bursts it.
    void BurstKey(int x, int y, ColorType color = ColorType::GREEN) {
        Cell(x, y)->GenItem(ItemType::Key, color, 0, false, false, false);
        Cell(x, y)->Brust(false, 0, true, false);
    }
    // Null once the cage has opened and left the cell.
    BottleCagePanel* CageAt(int x, int y) const { return Cell(x, y)->GetPanel<BottleCagePanel>(); }
};

TEST_F(Cages, EveryKeyTakesOneDefenceOfEveryCageAndTheLastCageTurnsTheKeysLeftPlain) {
    LoadCages(2, {{0, 0, "-"}, {8, 8, "-"}});
    EXPECT_EQ(Goal(MissionKind::Bottle), 4);
    // Two keys stand by: the one at (0, 0) is idle and must turn plain, the one at (8, 8) is later
    // held in the middle of a burst.
    Cell(0, 0)->GenItem(ItemType::Key, ColorType::PURPLE, 0, false, false, false);
    Item* bursting = Cell(8, 8)->GenItem(ItemType::Key, ColorType::BLUE, 0, false, false, false);

    BurstKey(4, 2);
    ASSERT_TRUE(Settle());
    ASSERT_NE(CageAt(2, 6), nullptr);
    ASSERT_NE(CageAt(6, 6), nullptr);
    EXPECT_EQ(CageAt(2, 6)->Defence, 1);
    EXPECT_EQ(CageAt(6, 6)->Defence, 1);
    EXPECT_EQ(Goal(MissionKind::Bottle), 2);

    // A key that is bursting when the last cage opens finishes its burst as a key.
    Cell(8, 8)->m_ItemBrusting = true;
    BurstKey(4, 2);
    // Settle can't be used here: the burst mark set by hand on (8, 8) would keep the board busy
    // until the frames ran out.
    ASSERT_TRUE(StepUntil([&] { return Board::m_ListBottlePanel.empty(); }, 600));
    EXPECT_EQ(CageAt(2, 6), nullptr);
    EXPECT_EQ(CageAt(6, 6), nullptr);
    EXPECT_EQ(Goal(MissionKind::Bottle), 0);
    ASSERT_NE(ItemAt(0, 0), nullptr);
    EXPECT_EQ(ItemAt(0, 0)->m_ItemType, ItemType::Normal);
    EXPECT_EQ(ItemAt(0, 0)->m_Color, ColorType::PURPLE);
    EXPECT_EQ(ItemAt(8, 8), bursting);
    EXPECT_EQ(bursting->m_ItemType, ItemType::Key);
    Cell(8, 8)->m_ItemBrusting = false;
    // The freed pieces take part in play again.
    EXPECT_TRUE(Cell(2, 6)->IsNowItemBrust());
}

TEST_F(Cages, FlightsStillOnTheirWayWhenTheCageOpensCountNothing) {
    LoadCages(1, {{4, 3, "-"}});
    EXPECT_EQ(Goal(MissionKind::Bottle), 2);
    BurstKey(4, 2);
    // Burst before a frame has passed, so both keys are under way while the cages have one defence
    // left to lose.
    BurstKey(4, 3, ColorType::RED);
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(Board::m_ListBottlePanel.empty());
    EXPECT_EQ(Goal(MissionKind::Bottle), 0) << "each cage counted once";
    // Settle only rules out counts above zero; an exact 0 shows that the late hits didn't take the
    // count below it either.
    EXPECT_EQ(Cell(2, 6)->m_PanelBrusting_Ctn, 0);
    EXPECT_EQ(Cell(6, 6)->m_PanelBrusting_Ctn, 0);
}

// ---- rings ------------------------------------------------------------------------------------------------------

TEST_F(BeltCageRing, ARingPullsInAPlainPieceOfItsColourAndTurnsItIntoALinePiece) {
    // The ring (red) at (4, 5) is fed from (4, 4).
    LoadStage(Walled({{4, 4, "G"}, {4, 5, "-r1"}, {5, 4, "R"}}));
    ASSERT_EQ(Board::m_ListRingPanel.size(), 1u);
    Step(3);
    EXPECT_EQ(ItemAt(4, 5), nullptr) << "a piece of another colour stays where it is";
    EXPECT_NE(ItemAt(4, 4), nullptr);

    // A red plain piece arrives at the feeding cell.
    Cell(4, 4)->GenItem(ItemType::Normal, ColorType::RED, 0, false, false, false);
    // The piece was put in place directly, so the matching step has to be started by hand for the
    // ring to take it.
    Driver().SetStep(StepType::Matching);
    ASSERT_TRUE(Settle());
    Item* line = ItemAt(4, 5);
    ASSERT_NE(line, nullptr);
    // Either direction of line piece will do; the colour must be that of the ring.
    EXPECT_TRUE(line->m_ItemType == ItemType::Line_X || line->m_ItemType == ItemType::Line_Y);
    EXPECT_EQ(line->m_Color, ColorType::RED);
    EXPECT_EQ(ItemAt(4, 4), nullptr);
    // A used ring has to go from three places: the cell's layers, the cell's flag and the shared
    // list.
    EXPECT_EQ(Cell(4, 5)->GetPanel(PanelType::Ring), nullptr);
    EXPECT_FALSE(Cell(4, 5)->m_IsRingBoard);
    EXPECT_TRUE(Board::m_ListRingPanel.empty());
}

}  // namespace
