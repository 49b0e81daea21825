#include <gtest/gtest.h>

#include <string>

#include "GravityFixture.h"

namespace gravitytest {
namespace {

// A held piece (ice cage: stays, cannot fall out).
void Cage(Stage& stage, int x, int y) {
    stage.panels[static_cast<size_t>(x + 9 * y)].listinfo.push_back(PanelData{PanelType::Ice_Cage, 1, 0, {}});
}

enum class From { Left, Right, Nothing };

struct SideCase {
    const char* name;
    SQR_DIR sideDir;
    bool leftCan, rightCan;
    From from;
    SQR_DIR sideDirAfter;
};

class SideDrops : public GravityFixture, public ::testing::WithParamInterface<SideCase> {};

}  // namespace

// (4,4) sits under a solid block; its diagonal sources are (3,3) on the left and (5,3) on the right.
TEST_P(SideDrops, ACellUnderABlockTakesADiagonalSourceAndFlipsWhenItTookTheSecond) {
    const SideCase& c = GetParam();
    Stage stage = Spawning(StageFromText(GridWith({{4, 3, "#"}, {4, 4, "-"}})));
    if (!c.leftCan) Cage(stage, 3, 3);
    if (!c.rightCan) Cage(stage, 5, 3);
    Load(stage);
    Board* cell = Cell(4, 4);
    cell->Side_Dir = c.sideDir;
    const Item* left = ItemAt(3, 3);
    const Item* right = ItemAt(5, 3);

    EXPECT_EQ(cell->GravityDropItemRow(nullptr), c.from != From::Nothing);

    const Item* expected = c.from == From::Left ? left : c.from == From::Right ? right : nullptr;
    EXPECT_EQ(ItemAt(4, 4), expected);
    EXPECT_EQ(cell->Side_Dir, c.sideDirAfter);
    if (expected) {
        EXPECT_EQ(expected->m_ItemDrop.consecutively, 1);
        EXPECT_TRUE(expected->IsDropAnimCheck);
        ASSERT_TRUE(Settle());
        EXPECT_TRUE(AtCellPosition(4, 4));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Sources, SideDrops,
    ::testing::Values(SideCase{"left_first_both_able", SQR_DIR::TOPLEFT, true, true, From::Left, SQR_DIR::TOPLEFT},
                      SideCase{"left_first_only_right", SQR_DIR::TOPLEFT, false, true, From::Right, SQR_DIR::TOPRIGHT},
                      SideCase{"right_first_both_able", SQR_DIR::TOPRIGHT, true, true, From::Right, SQR_DIR::TOPRIGHT},
                      SideCase{"right_first_only_left", SQR_DIR::TOPRIGHT, true, false, From::Left, SQR_DIR::TOPLEFT},
                      SideCase{"neither_able", SQR_DIR::TOPLEFT, false, false, From::Nothing, SQR_DIR::TOPLEFT}),
    [](const ::testing::TestParamInfo<SideCase>& info) { return std::string(info.param.name); });

TEST_F(GravityFixture, ADiagonalSourceWhoseOwnCellBelowWaitsEmptyDoesNotSlide) {
    Stage stage = Spawning(StageFromText(GridWith({{4, 3, "#"}, {4, 4, "-"}, {3, 4, "-"}})));
    Cage(stage, 5, 3);
    Load(stage);
    Cell(4, 4)->Side_Dir = SQR_DIR::TOPLEFT;
    const Item* left = ItemAt(3, 3);
    Cell(4, 4)->GravityDropItemRow(nullptr);
    EXPECT_EQ(ItemAt(4, 4), nullptr);
    EXPECT_EQ(ItemAt(3, 3), left);
    // Its own chain takes it straight down instead.
    Cell(3, 4)->GravityDropItemRow(nullptr);
    EXPECT_EQ(ItemAt(3, 4), left);
}

// A piece slides from (3,3) into (4,4), lands (a block below), then slides on into (5,5): the second side drop
// starts one unit faster, and the watch ends the count three idle frame ends after the last landing.
TEST_F(GravityFixture, SideDropsInARowStartFasterAndTheWatchClearsTheCountAfterThreeIdleFrameEnds) {
    Load(GridWith({{4, 3, "#"}, {4, 5, "#"}, {5, 4, "#"}, {6, 4, "#"}, {4, 4, "-"}, {5, 5, "-"}}), false);
    Cell(4, 4)->Side_Dir = SQR_DIR::TOPLEFT;
    Cell(5, 5)->Side_Dir = SQR_DIR::TOPLEFT;
    Item* piece = ItemAt(3, 3);
    runner->on = true;

    Step();
    ASSERT_EQ(ItemAt(4, 4), piece);
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 1);
    // The side speed is set to 1 + 2.4 and the first frame of a drop from rest adds its acceleration of 0.08.
    EXPECT_FLOAT_EQ(piece->m_ItemDrop.E_Speed, 3.4f + 0.08f);

    ASSERT_TRUE(StepUntil([&] { return ItemAt(5, 5) == piece; }, 120));
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 2);
    EXPECT_FLOAT_EQ(piece->m_ItemDrop.E_Speed, 4.4f + 0.08f);
    EXPECT_TRUE(piece->IsDropAnimCheck);

    ASSERT_TRUE(StepUntil([&] { return !Cell(5, 5)->m_DropAnim; }, 120));
    // The landing frame's end is the first idle one.
    Step();
    EXPECT_TRUE(piece->IsDropAnimCheck);
    Step();
    EXPECT_FALSE(piece->IsDropAnimCheck);
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 0);
}

TEST_F(GravityFixture, AStraightDropEndsTheSideDropWatchAtOnce) {
    Load(GridWith({{4, 3, "#"}, {4, 4, "-"}, {4, 5, "-"}}), false);
    Cell(4, 4)->Side_Dir = SQR_DIR::TOPLEFT;
    Item* piece = ItemAt(3, 3);
    runner->on = true;
    Step();
    ASSERT_EQ(ItemAt(4, 4), piece);
    ASSERT_TRUE(piece->IsDropAnimCheck);
    // Not landed: (4,5) waits below, so the piece goes on straight.
    ASSERT_TRUE(StepUntil([&] { return ItemAt(4, 5) == piece; }, 120));
    EXPECT_FALSE(piece->IsDropAnimCheck);
    EXPECT_EQ(piece->m_ItemDrop.consecutively, 0);
}

}  // namespace gravitytest
