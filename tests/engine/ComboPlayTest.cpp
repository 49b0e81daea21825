#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "support/PlayHelper.h"

namespace {

class ComboPlay : public PlayFixture {
protected:
    uint32_t Seed() const override { return 777u; }
};

}  // namespace

// A bomb dragged onto a row line on the first stage: the wide sweeps clear three rows and three columns through
// the line's cell, and every red piece they burst counts for the stage's red goal.
TEST_F(ComboPlay, BombDraggedOntoALineOnStageOneCountsItsBurstsTowardTheGoal) {
    ASSERT_TRUE(PlayStage(1));
    Board* a = Cell(4, 4);
    Board* b = Cell(5, 4);
    a->GenItem(ItemType::Bomb, ColorType::BLUE, 0, false, false, false);
    b->GenItem(ItemType::Line_X, ColorType::BLUE, 0, false, false, false);
    Step();
    ASSERT_TRUE(Idle());

    int redsInSweeps = 0;
    for (Board* cell : Driver().m_ListBoard) {
        const bool inBand = std::abs(cell->X - b->X) <= 1 || std::abs(cell->Y - b->Y) <= 1;
        if (inBand && cell->m_Item && cell->m_Item->m_ItemType == ItemType::Normal &&
            cell->m_Item->m_Color == ColorType::RED)
            ++redsInSweeps;
    }
    ASSERT_GT(redsInSweeps, 3) << "the seed deals a board with reds in the sweeps";
    const int goalBefore = GoalCounts().at(0);
    const int movesBefore = MovesLeft();

    Drag(a, b);
    ASSERT_TRUE(StepUntil([&] { return Driver().SpecialEffect; }, 120)) << "the combination starts";
    ASSERT_TRUE(StepUntilSettled());

    EXPECT_EQ(MovesLeft(), movesBefore - 1);
    EXPECT_LE(GoalCounts().at(0), std::max(goalBefore - redsInSweeps, 0));
    EXPECT_EQ(GoalCounts(), ShownGoalCounts());
    EXPECT_FALSE(Driver().SpecialEffect);
    for (Board* cell : Driver().m_ListBoard) EXPECT_FALSE(cell->m_ItemBrusting);
}
