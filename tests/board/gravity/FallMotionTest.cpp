#include <gtest/gtest.h>

#include <vector>

#include "GravityFixture.h"
#include "platform/log/Log.h"

namespace gravitytest {

// Column 4 holds a single piece at (4,4) over two empty cells; it falls from rest into (4,5), does not land
// there ((4,6) waits), and lands in (4,6).
TEST_F(GravityFixture, APieceFromRestAcceleratesOverItsFirstCellThenGainsAFixedStepAndLandsOnce) {
    Load(GridWith({{4, 0, "-"}, {4, 1, "-"}, {4, 2, "-"}, {4, 3, "-"}, {4, 5, "-"}, {4, 6, "-"}}), false);
    Item* piece = ItemAt(4, 4);
    runner->on = true;
    const size_t soundsBefore = DropSounds();

    // First cell: speed after n frames 0.5 + 0.04 n (n + 1); it arrives in (4,5) on frame 14.
    for (int n = 1; n <= 14; ++n) {
        Step();
        ASSERT_EQ(ItemAt(4, 5), piece) << n;
        EXPECT_NEAR(piece->m_ItemDrop.E_Speed, 0.5f + 0.04f * n * (n + 1), 1e-4f) << n;
        EXPECT_EQ(Cell(4, 5)->m_DropAnim, n < 14) << n;
    }
    EXPECT_FALSE(piece->m_ItemDrop.FirstBoardDrop);
    EXPECT_EQ(DropSounds(), soundsBefore);  // passing through is no landing

    // Next cell: 0.08 more every frame, from the speed reached; it lands on frame 19.
    const float reached = piece->m_ItemDrop.E_Speed;
    for (int k = 1; k <= 5; ++k) {
        Step();
        ASSERT_EQ(ItemAt(4, 6), piece) << k;
        if (k < 5) {
            EXPECT_NEAR(piece->m_ItemDrop.E_Speed, reached + 0.08f * k, 1e-4f) << k;
            EXPECT_TRUE(Cell(4, 6)->m_DropAnim) << k;
        }
    }
    EXPECT_FALSE(Cell(4, 6)->m_DropAnim);
    EXPECT_TRUE(AtCellPosition(4, 6));
    EXPECT_EQ(DropSounds(), soundsBefore + 1);
    // Landing resets the fall state.
    EXPECT_FLOAT_EQ(piece->m_ItemDrop.E_Speed, ItemDrop::E_StartSpeed);
    EXPECT_FLOAT_EQ(piece->m_ItemDrop.Accel, 0.f);
    EXPECT_TRUE(piece->m_ItemDrop.FirstBoardDrop);
}

// An empty column: the first spawned piece scales in at the head, then falls the whole column on the spawn curve,
// which carries over from cell to cell.
TEST_F(GravityFixture, ASpawnedPieceFallsOnTheFasterCurveCappedFromFrame27AcrossCells) {
    std::vector<CellToken> column;
    for (int y = 0; y < 9; ++y) column.push_back({4, y, "-"});
    Load(GridWith({column[0], column[1], column[2], column[3], column[4], column[5], column[6], column[7],
                   column[8]}));
    runner->on = true;
    Step();
    Item* piece = ItemAt(4, 0);
    ASSERT_NE(piece, nullptr);
    EXPECT_TRUE(piece->m_CreateAnim);

    // Waits while it scales in (0.13 s).
    int waited = 0;
    while (piece->m_ItemDrop.C_Speed == ItemDrop::C_StartSpeed && waited < 30) {
        Step();
        ++waited;
    }
    EXPECT_GE(waited, 7);
    EXPECT_FALSE(piece->m_CreateAnim);

    int n = 1;
    int cellsPassed = 0;
    Board* last = piece->m_Board;
    while (true) {
        const bool landed = piece->m_Board == Cell(4, 8) && !Cell(4, 8)->m_DropAnim;
        if (landed) break;
        const float expected = n < 27 ? 8.8f + 0.015f * n * (n + 1) : 20.f;
        EXPECT_NEAR(piece->m_ItemDrop.C_Speed, expected, 1e-3f) << "frame " << n;
        if (piece->m_Board != last) {
            ++cellsPassed;
            last = piece->m_Board;
        }
        ASSERT_LT(n, 60);
        Step();
        ++n;
    }
    EXPECT_EQ(cellsPassed, 8);
    EXPECT_GT(n, 27);  // the cap was reached on the way
    EXPECT_TRUE(AtCellPosition(4, 8));
    EXPECT_FLOAT_EQ(piece->m_ItemDrop.C_Speed, ItemDrop::C_StartSpeed);
    EXPECT_FALSE(piece->m_ItemDrop.CreateDrop);
}

TEST_F(GravityFixture, APieceFarFromItsCellIsLoggedAndPutOnItAtOnce) {
    Load(GridWith({}));
    Item* piece = ItemAt(4, 4);
    piece->transform()->SetPosition(Cell(4, 4)->GetBoardPos() + platform::Vector3{0, 30.f, 0});
    platform::LogCapture log;
    Cell(4, 4)->ItemDropAnim(false, false);
    EXPECT_TRUE(log.Contains("블록이 위로 이동 중이네...? U"));
    EXPECT_TRUE(AtCellPosition(4, 4));
    EXPECT_FALSE(Cell(4, 4)->m_DropAnim);
}

TEST_F(GravityFixture, AHiddenPieceCompletesItsMoveAtOnce) {
    Load(GridWith({}));
    Item* piece = ItemAt(4, 4);
    piece->gameObject()->SetActive(false);
    Cell(4, 5)->ItemDestroy();
    Cell(4, 5)->ItemDrop(Cell(4, 4), false);
    EXPECT_EQ(ItemAt(4, 5), piece);
    EXPECT_FALSE(Cell(4, 5)->m_DropAnim);
    EXPECT_TRUE(Cell(4, 5)->m_MatchingCheck);
}

}  // namespace gravitytest
