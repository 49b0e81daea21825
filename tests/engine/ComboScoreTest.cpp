#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "support/StageFixture.h"

namespace {

class ComboScore : public StageFixture {};

}  // namespace

// The packaged plain piece, burst as a match burst (counting for the combo) and as an effect burst (not).
TEST_F(ComboScore, APlainPieceScoresItsBurstTimesTheComboOnlyWhenItCounts) {
    struct Case {
        int combo;
        bool counts;
        int factor;
        int x;
    };
    const Case cases[] = {{3, true, 3, 1}, {4, false, 1, 4}, {1, true, 1, 7}};
    LoadStage(GridWith({}));
    Driver().SpecialEffect = true;  // no matching pass and no refill: the burst alone scores
    for (const Case& c : cases) {
        SCOPED_TRACE(c.combo);
        Item* piece = ItemAt(c.x, 6);
        ASSERT_NE(piece, nullptr);
        const int points = piece->DestoryScore;
        ASSERT_GT(points, 0);
        Driver().ComboCnt = c.combo;
        const int before = Driver().GameScore;
        Cell(c.x, 6)->Brust(false, 0, false, c.counts);
        StepSeconds(1.f);
        EXPECT_EQ(ItemAt(c.x, 6), nullptr);
        EXPECT_EQ(Driver().GameScore - before, points * c.factor);
    }
}
