#include <gtest/gtest.h>

#include "GravityFixture.h"
#include "platform/object/GameObject.h"

namespace gravitytest {
namespace {

// Warp pair 1: entry (2,3) above a block, exit (6,5) below one (or, open, below a plain cell).
std::string WarpGrid(bool exitOpenAbove) {
    return GridWith({{2, 3, ".i1"}, {2, 4, "#"}, {6, 4, exitOpenAbove ? "." : "#"}, {6, 5, ".o1"}});
}

}  // namespace

TEST_F(GravityFixture, AWarpExitTakesACopyOfTheEntryPieceAndTheOriginalLeavesTheBoard) {
    Load(WarpGrid(false));
    Board* exit = Cell(6, 5);
    Item* original = ItemAt(2, 3);
    const ColorType colour = original->m_Color;
    const Item* above = ItemAt(2, 2);
    exit->ItemDestroy();

    EXPECT_TRUE(exit->GravityDropItemRow(nullptr));
    Item* copy = ItemAt(6, 5);
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy, original);
    EXPECT_EQ(copy->m_Color, colour);
    EXPECT_EQ(copy->m_WarpPassCount, 1);
    EXPECT_TRUE(exit->m_DropAnim);
    // The copy enters one pitch upstream (it has made its first small step already); the entry is refilled from
    // its own chain at once.
    const platform::Vector3 start = copy->transform()->position();
    EXPECT_NEAR(start.y, exit->GetBoardPos().y + 0.72f, 0.02f);
    EXPECT_LT(start.y, exit->GetBoardPos().y + 0.72f);
    EXPECT_EQ(ItemAt(2, 3), above);

    ASSERT_TRUE(Settle());
    EXPECT_TRUE(AtCellPosition(6, 5));
    EXPECT_TRUE(exit->m_MatchingCheck);
    EXPECT_FALSE(original->gameObject()->activeSelf());  // back in the pool
}

TEST_F(GravityFixture, APieceThatPassedAsManyWarpsAsTheBoardHasStaysOnTheEntry) {
    Load(WarpGrid(false));
    Board* exit = Cell(6, 5);
    Item* held = ItemAt(2, 3);
    held->m_WarpPassCount = Board::m_WarpCount;
    exit->ItemDestroy();
    exit->GravityDropItemRow(nullptr);
    EXPECT_EQ(ItemAt(2, 3), held);
    EXPECT_EQ(held->m_WarpPassCount, 1);
    // The exit may still be served by a side drop, never by the warp.
    if (const Item* got = ItemAt(6, 5)) {
        EXPECT_EQ(got->m_WarpPassCount, 0);
    }
}

TEST_F(GravityFixture, AnExitWhoseOwnUpstreamCellCanDropPullsFromItAboutOneTimeInThree) {
    Load(WarpGrid(true));
    Board* exit = Cell(6, 5);
    exit->ItemDestroy();
    const int draws = 900;
    int own = 0;
    for (int i = 0; i < draws; ++i) {
        const Board* source = exit->GetDropBoard();
        ASSERT_TRUE(source == Cell(6, 4) || source == Cell(2, 3));
        if (source == Cell(6, 4)) ++own;
    }
    EXPECT_NEAR(static_cast<double>(own) / draws, 1.0 / 3, 0.05);

    // A held upstream piece leaves only the entry.
    Cell(6, 4)->m_ItemBrusting = true;
    for (int i = 0; i < 30; ++i) EXPECT_EQ(exit->GetDropBoard(), Cell(2, 3));
    Cell(6, 4)->m_ItemBrusting = false;

    // Either source reaches the exit through the warp: the moved piece's warp count rises by one.
    Board* source = exit->GetDropBoard();
    while (source != Cell(6, 4)) source = exit->GetDropBoard();
    Item* upstream = ItemAt(6, 4);
    upstream->m_WarpPassCount = 3;
    const ColorType colour = upstream->m_Color;
    EXPECT_TRUE(exit->CreatorSpawnItem(source));
    EXPECT_EQ(ItemAt(6, 4), nullptr);
    ASSERT_NE(ItemAt(6, 5), nullptr);
    EXPECT_EQ(ItemAt(6, 5)->m_Color, colour);
    EXPECT_EQ(ItemAt(6, 5)->m_WarpPassCount, 4);
}

TEST_F(GravityFixture, EachWarpEntryIsPairedWithTheExitOfItsOwnNumber) {
    // Two pairs laid crosswise, the second pair's cells listed first, and a cell with no warp at all.
    Load(GridWith({{6, 2, "Ri2"}, {1, 2, "Gi1"}, {2, 6, ".o2"}, {7, 6, ".o1"}}), false);
    EXPECT_TRUE(Cell(1, 2)->m_IsWarpInBoard);
    EXPECT_TRUE(Cell(6, 2)->m_IsWarpInBoard);
    EXPECT_EQ(Cell(1, 2)->m_WarpOutBoard, Cell(7, 6));
    EXPECT_EQ(Cell(6, 2)->m_WarpOutBoard, Cell(2, 6));
    EXPECT_TRUE(Cell(7, 6)->m_IsWarpOutBoard);
    EXPECT_TRUE(Cell(2, 6)->m_IsWarpOutBoard);
    EXPECT_FALSE(Cell(4, 4)->m_IsWarpInBoard);
    EXPECT_FALSE(Cell(4, 4)->m_IsWarpOutBoard);
    EXPECT_EQ(Cell(4, 4)->m_WarpOutBoard, nullptr);
}

}  // namespace gravitytest
