#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "board/Board.h"
#include "board/GravityDisplayer.h"
#include "engine/MatchManager.h"
#include "platform/render/SpriteRenderer.h"
#include "support/StageFixture.h"

namespace {

using DropArrows = StageFixture;

}  // namespace

// A wave of arrows starts at the heads of the drop chains and runs downstream: every cell plays after the cell
// that feeds it, by at least the hand-over delay, and every arrow ends faded out and ready to play again.
TEST_F(DropArrows, StartAtTheHeadsAndReachTheTailsInOrder) {
    LoadStage(GridWith({{5, 5, ".<"}, {6, 5, ".<"}}));
    ASSERT_FALSE(Driver().m_ListDropHead.empty());
    std::map<Board*, int> started;
    const auto look = [&](int frame) {
        for (Board* b : Driver().m_ListBoard)
            if (GravityDisplayer* g = b->m_GravityDisplayer.Get(); g && g->m_isPlay && !started.count(b))
                started[b] = frame;
    };
    Driver().ShowGravity();
    look(0);
    for (Board* head : Driver().m_ListDropHead) EXPECT_EQ(started.count(head), 1u) << "a head plays at once";
    for (int frame = 1; frame <= 240; ++frame) {
        Step();
        look(frame);
    }
    const int handOver = static_cast<int>(GravityDisplayer::RunTime * GravityDisplayer::PassOnShare * 60);
    int downstream = 0;
    for (const auto& [cell, frame] : started)
        for (Board* fed : cell->GravityReference()) {
            ASSERT_EQ(started.count(fed), 1u) << "the wave stops before " << fed->X << "," << fed->Y;
            if (started[fed] <= frame) continue;  // reached first along another feed
            EXPECT_GE(started[fed] - frame, handOver);
            ++downstream;
        }
    EXPECT_GE(downstream, 9 * 8 - 2) << "the wave runs down every column";
    // The side-fed cells (5, 5) and (6, 5) are reached after (4, 5), which the column above feeds.
    EXPECT_LT(started[Cell(4, 5)], started[Cell(5, 5)]);
    EXPECT_LT(started[Cell(5, 5)], started[Cell(6, 5)]);
    for (Board* b : Driver().m_ListBoard) {
        const GravityDisplayer* g = b->m_GravityDisplayer.Get();
        EXPECT_FALSE(g->m_isPlay);
        EXPECT_FLOAT_EQ(g->target->alpha(), 0.f);
    }
}

// Only an arrow fed from another side than the top clears the default-gravity flag.
TEST_F(DropArrows, OnlyASideFedArrowClearsTheDefaultGravity) {
    LoadStage(GridWith({{5, 5, ".<"}}));
    GravityDisplayer::useDefaultGravity = true;
    Cell(0, 0)->m_GravityDisplayer->Play();
    EXPECT_TRUE(GravityDisplayer::useDefaultGravity);
    Cell(5, 5)->m_GravityDisplayer->Play();
    EXPECT_FALSE(GravityDisplayer::useDefaultGravity);
}
