/*
 * Plays a packaged stage, bursts a plain piece that touches a spiral and expects the first goal
 * count to fall once the board has settled.
 */
#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/items/NormalItem.h"
#include "board/items/SpiralItem.h"
#include "engine/MatchManager.h"
#include "support/PlayHelper.h"

namespace {

constexpr int SpiralStage = 16;

class PieceKinds : public PlayFixture {};

}  // namespace

// The packaged templates: a plain piece bursting beside a spiral breaks the spiral and counts it for the goal.
TEST_F(PieceKinds, OnTheSpiralStageABurstBesideASpiralBreaksIt) {
    ASSERT_TRUE(PlayStage(SpiralStage));
    Board* spiral = nullptr;
    Board* beside = nullptr;
    for (Board* b : driver->m_ListBoard) {
        if (!dynamic_cast<SpiralItem*>(b->m_Item.Get())) continue;
        // The inner loop stops at the first plain neighbour, and a spiral without one is passed
        // over, so `spiral` and `beside` are set together or both stay null.
        for (int d = 0; d < 4 && !beside; ++d)
            if (Board* n = (*b)[d]; n && dynamic_cast<NormalItem*>(n->m_Item.Get())) beside = n;
        if (beside) {
            spiral = b;
            break;
        }
    }
    ASSERT_NE(spiral, nullptr) << "the stage starts with a spiral beside a plain piece";
    const int goal = GoalCounts().at(0);
    beside->Brust(false, 0, true, true);
    StepSeconds(0.5f);
    ASSERT_TRUE(StepUntilSettled());
    EXPECT_LT(GoalCounts().at(0), goal);
}
