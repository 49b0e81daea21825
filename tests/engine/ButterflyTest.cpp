/*
 * Checks how a butterfly picks its target cell and what happens there when it lands. The table
 * tests load a board, pass the goals straight to the target chooser and compare the returned
 * cells, order included. The flight tests with a target put the goals into the mission list
 * instead, launch from a given cell and record the frame on which each cell is hit. They place one
 * or two red pieces on a yellow board and ask for red, which makes the targets predictable.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <utility>
#include <vector>

#include "EffectStage.h"
#include "engine/MissionManager.h"
#include "engine/ability/ButterflyTargets.h"

namespace {

using CellXY = std::pair<int, int>;

// `count` is what the goal still needs. Zero makes a goal that is present but complete, a
// difference several table rows rely on.
MissionInfo Goal(MissionKind kind, int count) {
    MissionInfo m;
    m.kind = kind;
    m.count = count;
    return m;
}

// One branch of the target choice: the board, the goals, whether the butterfly leaves jam, and the candidates.
struct TargetCase {
    const char* name;
    std::function<void(Stage&)> build;
    std::vector<MissionInfo> goals;
    bool isJam;
    std::vector<CellXY> expected;  // in order; empty with `everyOpenCell` means none
    bool everyOpenCell = false;    // expected: every cell but the listed ones, in index order
};

void PrintTo(const TargetCase& c, std::ostream* os) { *os << c.name; }

class Butterfly : public EffectStage {
protected:
    // Turns the chosen boards into coordinates in the order returned, so a comparison with a list
    // also checks the order.
    std::vector<CellXY> CandidatesNow(const std::vector<MissionInfo>& goals, bool isJam) {
        std::vector<CellXY> out;
        for (Board* b : ButterflyTargets::Candidates(Driver().m_ListBoard, goals, isJam)) out.push_back({b->X, b->Y});
        return out;
    }
    // All three flags have to be up; the launch sets them on the target long before the butterfly
    // arrives.
    static bool Reserved(const Board* b) { return b->m_ItemBrusting && b->m_PanelBrusting && b->m_DropAnim; }
};

class TargetChoice : public Butterfly, public ::testing::WithParamInterface<TargetCase> {};

// A board of yellow pieces with a few marked cells.
Stage Yellow(std::initializer_list<CellToken> cells) { return StageFromText(GridWith(cells, "Y")); }

}  // namespace

TEST_P(TargetChoice, TakesTheFirstBranchThatOffersCells) {
    const TargetCase& c = GetParam();
    Stage stage = Yellow({});
    c.build(stage);
    Load(stage);
    std::vector<CellXY> expected = c.expected;
    // Here the listed cells are exclusions: the expected list is rebuilt from the board in index
    // order without them. Listing (0, 0) and (4, 4) on a full nine by nine board leaves 79 cells.
    if (c.everyOpenCell) {
        expected.clear();
        for (Board* b : Driver().m_ListBoard)
            if (std::find(c.expected.begin(), c.expected.end(), CellXY{b->X, b->Y}) == c.expected.end())
                expected.push_back({b->X, b->Y});
    }
    EXPECT_EQ(CandidatesNow(c.goals, c.isJam), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Table, TargetChoice,
    ::testing::Values(
        TargetCase{"HiddenStelesWhileASteleGoalExistsEvenWhenComplete",
                   [](Stage& s) {
                       // The last argument is the cell's index, x + 9 * y, which is 20 here. Only
                       // this stele lies under a Stele_Hide layer, so only its cell is offered.
                       // The goal's count of 0 does not switch the branch off, and the red piece
                       // that is still needed loses to it.
                       AddLayer(s, 2, 2, PanelType::Stele, 1, 2 + 9 * 2);
                       AddLayer(s, 2, 2, PanelType::Stele_Hide);
                       AddLayer(s, 3, 3, PanelType::Stele, 1, 3 + 9 * 3);  // already shown
                       PutPiece(s, 6, 6, ItemType::Normal, ColorType::RED);
                   },
                   {Goal(MissionKind::Red, 5), Goal(MissionKind::Stele, 0)},
                   false,
                   {{2, 2}}},
        TargetCase{"WafersWhileTheWaferGoalNeedsThem",
                   [](Stage& s) {
                       // The wafer goal stands second in the list and still wins over red, so the
                       // branches have an order of their own, apart from that of the goals.
                       AddLayer(s, 1, 1, PanelType::Wafer_floor);
                       AddLayer(s, 5, 5, PanelType::Wafer_floor);
                       PutPiece(s, 6, 6, ItemType::Normal, ColorType::RED);
                   },
                   {Goal(MissionKind::Red, 5), Goal(MissionKind::Wafer, 2)},
                   false,
                   {{1, 1}, {5, 5}}},
        TargetCase{"CellsThatCanTakeJamForAButterflyLeavingJam",
                   [](Stage& s) {
                       // This cell already carries jam, so it is not offered again.
                       AddLayer(s, 0, 0, PanelType::Jam);
                       PutPiece(s, 4, 4, ItemType::None);
                       AddLayer(s, 4, 4, PanelType::Fixed_Block);  // a lowest layer that cannot be burst
                   },
                   {Goal(MissionKind::Red, 5)},
                   true,
                   {{0, 0}, {4, 4}},
                   true},
        TargetCase{"PiecesOfEveryColourGoalStillNeededJoinedInGoalOrder",
                   [](Stage& s) {
                       // Blue comes last in the result although (7, 1) has index 16, ahead of the
                       // reds at 19 and 29: pieces are grouped by goal first and by index within a
                       // goal. Green is complete and adds nothing, and the caged red at (3, 3) is
                       // left out.
                       PutPiece(s, 7, 1, ItemType::Normal, ColorType::BLUE);
                       PutPiece(s, 1, 2, ItemType::Normal, ColorType::RED);
                       PutPiece(s, 2, 3, ItemType::Normal, ColorType::RED);
                       PutPiece(s, 3, 3, ItemType::Normal, ColorType::RED);
                       AddLayer(s, 3, 3, PanelType::Bottle_Cage);  // caged
                       PutPiece(s, 5, 5, ItemType::Normal, ColorType::GREEN);
                   },
                   {Goal(MissionKind::Green, 0), Goal(MissionKind::Red, 3), Goal(MissionKind::Blue, 1)},
                   false,
                   {{1, 2}, {2, 3}, {7, 1}}},
        TargetCase{"KeysWhenNoGoalAsksAndNoBottleGoalExists",
                   [](Stage& s) {
                       // The red goal is complete, so no colour is asked for. The key is then
                       // taken and the cracker ignored.
                       PutPiece(s, 6, 6, ItemType::Key);
                       AddLayer(s, 2, 2, PanelType::Cracker);
                   },
                   {Goal(MissionKind::Red, 0)},
                   false,
                   {{6, 6}}},
        TargetCase{"DestroyableLayersWhenABottleGoalExists",
                   [](Stage& s) {
                       // The same kind of board as in the row before, but a bottle goal, even at
                       // count 0, turns the choice from the key to the layers.
                       PutPiece(s, 6, 6, ItemType::Key);
                       AddLayer(s, 2, 2, PanelType::Cracker);
                       AddLayer(s, 7, 2, PanelType::Cracker);
                   },
                   {Goal(MissionKind::Bottle, 0)},
                   false,
                   {{2, 2}, {7, 2}}},
        TargetCase{"ACakeOffersItsRemainingQuartersThroughItsTopLeftCell",
                   [](Stage& s) {
                       const PanelType quarters[] = {PanelType::Cake_A, PanelType::Cake_B, PanelType::Cake_C,
                                                     PanelType::Cake_D};
                       // The quarter at q = 1, cell (3, 2), is placed with -1 instead of 1 and is
                       // missing from the expected cells; the other three are offered in index
                       // order.
                       for (int q = 0; q < 4; ++q) {
                           PutPiece(s, 2 + q % 2, 2 + q / 2, ItemType::None);
                           AddLayer(s, 2 + q % 2, 2 + q / 2, quarters[q], q == 1 ? -1 : 1);
                       }
                   },
                   {Goal(MissionKind::Bottle, 0)},
                   false,
                   {{2, 2}, {2, 3}, {3, 3}}},
        TargetCase{"AnyPieceThatCanBurstLast",
                   [](Stage& s) {
                       // With no goals and no keys, the last branch offers the yellow pieces. Cell
                       // (4, 4) holds no piece and drops out.
                       PutPiece(s, 4, 4, ItemType::None);
                       AddLayer(s, 4, 4, PanelType::Fixed_Block);
                   },
                   {}, false, {{4, 4}}, true}),
    [](const ::testing::TestParamInfo<TargetCase>& info) { return std::string(info.param.name); });

TEST_F(Butterfly, OnABoardOfBurstingCellsItDoesNotFly) {
    Load(GridWith({}));
    // A cell already bursting cannot be a target, so marking them all leaves the chooser with
    // nothing and it returns null.
    for (Board* b : Driver().m_ListBoard) b->m_ItemBrusting = true;
    EXPECT_EQ(runner->GetFlyTargetBoard(false), nullptr);
    // The count before the call is the baseline, so earlier plays of the sound do not matter.
    const int sounds = Plays("babydragon");
    runner->Ability_Butterfly(Cell(4, 4), ColorType::RED, ItemType::None);
    Step(90);
    EXPECT_EQ(Plays("babydragon"), sounds);
    EXPECT_TRUE(fx->RequestsOf("PF_ButterflyEffect").empty());
}

TEST_F(Butterfly, ConsecutiveButterfliesReserveDistinctTargetsAndHitThemOnArrival) {
    Load(Yellow({{1, 1, "R"}, {7, 7, "R"}}));
    // Exactly two red cells match the goal, so two butterflies have to take one each.
    missions->List_MsInfo_PC = {Goal(MissionKind::Red, 2)};
    Board* from = Cell(4, 4);
    const auto hits = HitFrames(
        [&] {
            runner->Ability_Butterfly(from, ColorType::BLUE, ItemType::None);
            runner->Ability_Butterfly(from, ColorType::BLUE, ItemType::None);
            // Checked inside the starting call, before any frame has passed: the reservation must
            // be made at launch, or the second butterfly could choose the same cell.
            EXPECT_TRUE(Reserved(Cell(1, 1)));
            EXPECT_TRUE(Reserved(Cell(7, 7)));
        },
        90);
    // Both land after the one-second flight (the flight's tweens start on the frame after take-off).
    ASSERT_EQ(hits.size(), 2u);
    for (CellXY c : {CellXY{1, 1}, CellXY{7, 7}}) {
        ASSERT_TRUE(hits.count(c));
        // Which butterfly takes which cell is left open. Two frames of slack allow for the start
        // of the tweens.
        EXPECT_NEAR(hits.at(c), FramesFor(1.0f), 2);
    }
    EXPECT_EQ(fx->RequestsOf("PF_ButterflyEffect").size(), 2u);
}

TEST_F(Butterfly, CarryingABombItBurstsTheTargetAndItsRingPointSixSecondsAfterArrival) {
    Load(Yellow({{2, 6, "R"}}));
    missions->List_MsInfo_PC = {Goal(MissionKind::Red, 1)};
    const auto hits = HitFrames([&] { runner->Ability_Butterfly(Cell(6, 1), ColorType::GREEN, ItemType::Bomb); }, 150);
    ASSERT_TRUE(hits.count({2, 6}));
    // The blast comes two waits of 0.3 s after arrival, so taking them off the hit frame gives the
    // landing, which should be about one second after launch.
    const int landing = hits.at({2, 6}) - 2 * FramesFor(0.3f);
    EXPECT_NEAR(landing, FramesFor(1.0f), 2);
    // The target lies away from the edges, so the ring is complete: columns 1 to 3 by rows 5 to 7
    // make nine cells, all struck on one frame.
    EXPECT_EQ(hits.size(), 9u);
    for (const auto& [cell, frame] : hits) EXPECT_EQ(frame, hits.at({2, 6})) << cell.first << "," << cell.second;
    EXPECT_FALSE(Cell(2, 6)->m_PanelBrusting) << "the target is released when the blast ends";
}

TEST_F(Butterfly, CarryingALineItFiresTheLineFromItsTarget) {
    Load(Yellow({{3, 5, "R"}}));
    missions->List_MsInfo_PC = {Goal(MissionKind::Red, 1)};
    const auto hits = HitFrames([&] { runner->Ability_Butterfly(Cell(6, 1), ColorType::GREEN, ItemType::Line_Y); }, 150);
    ASSERT_TRUE(hits.count({3, 5}));
    const int landed = hits.at({3, 5});
    EXPECT_EQ(hits.at({3, 4}), landed);
    EXPECT_EQ(hits.at({3, 6}), landed);
    // The direct neighbours go off together with the target and each cell further out comes one
    // ray step later. Row 0 is five cells from row 5, hence four steps.
    EXPECT_EQ(hits.at({3, 0}), landed + 4 * RayStepFrames());
    // Nine hits are the whole of column 3, so nothing outside it was struck.
    EXPECT_EQ(hits.size(), 9u);
}
