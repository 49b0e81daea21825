#include <gtest/gtest.h>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "support/StageFixture.h"

using StageStart = StageFixture;

TEST_F(StageStart, CellsArePlacedOnTheGridAndFilled) {
    LoadStage(GridWith({}));
    ASSERT_EQ(Driver().m_ListBoard.size(), 81u);
    for (int y = 0; y < 9; ++y) {
        for (int x = 0; x < 9; ++x) {
            const Board* b = Cell(x, y);
            ASSERT_NE(b, nullptr);
            EXPECT_EQ(b->X, x);
            EXPECT_EQ(b->Y, y);
            EXPECT_FLOAT_EQ(b->transform()->localPosition().x, 0.72f * x);
            EXPECT_FLOAT_EQ(b->transform()->localPosition().y, -0.72f * y);
            ASSERT_NE(ItemAt(x, y), nullptr);
        }
    }
    EXPECT_EQ(Driver().GetBoard(9, 0), nullptr);
    EXPECT_EQ(Driver().GetBoard(0, -1), nullptr);
}
