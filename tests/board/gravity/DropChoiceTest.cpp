/*
 * Checks how a cell with several feeding directions chooses one, first by drawing many times and
 * collecting the results, then by letting a real refill run. The drawing test loads its boards
 * without filling the spawn columns and runs no pass, so the pieces stay put between draws.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "GravityFixture.h"
#include "core/enums/DROP_DIR.h"

using gravitytest::GravityFixture;

namespace {

// The directions ChangeDropDir leaves selected over many draws.
std::set<DROP_DIR> Picks(Board* cell, int draws = 60) {
    // One draw shows one direction, so the set gathers them over many. Were two directions equally
    // likely, 60 draws would miss one with a chance of 1 in 2^59.
    std::set<DROP_DIR> seen;
    for (int i = 0; i < draws; ++i) {
        cell->ChangeDropDir(nullptr);
        seen.insert(cell->Drop_Dir());
    }
    return seen;
}

std::string Grid(const std::vector<CellToken>& cells) {
    std::vector<std::string> t(81, ".");
    // Cells are stored row by row, so (4,3) lands at 4 + 9 * 3 = 31.
    for (const CellToken& k : cells) t[static_cast<size_t>(k.x + 9 * k.y)] = k.token;
    std::string grid;
    for (const std::string& s : t) grid += s + " ";
    return grid;
}

}  // namespace

TEST_F(GravityFixture, ACellFedFromSeveralSidesPicksAmongTheSidesThatCanDeliver) {
    struct Case {
        const char* name;
        std::vector<CellToken> cells;
        int x, y;
        std::set<DROP_DIR> picks;
    };
    const Case cases[] = {
        {"both sides hold pieces: either may be drawn", {{4, 4, "-^<"}}, 4, 4, {DROP_DIR::U, DROP_DIR::L}},
        {"the cell above is solid: only the left delivers", {{4, 3, "#"}, {4, 4, "-^<"}}, 4, 4, {DROP_DIR::L}},
        {"the left is off the board: that draw stays", {{0, 4, "-<^"}}, 0, 4, {DROP_DIR::L, DROP_DIR::U}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Load(Grid(c.cells), false);
        Board* cell = Cell(c.x, c.y);
        // Both directions stay listed even where one cannot deliver; the choice is narrowed only
        // when drawing.
        ASSERT_EQ(cell->PossibleDrop_Dirs.size(), 2u);
        EXPECT_NE(std::find(Driver().m_ListDropStart.begin(), Driver().m_ListDropStart.end(), cell),
                  Driver().m_ListDropStart.end())
            << "a cell with several directions starts a chain of its own";
        EXPECT_EQ(Picks(cell), c.picks);
    }
}

TEST_F(GravityFixture, AnEmptyCellFedFromSeveralSidesTakesThePieceOfTheSideThatCanDeliver) {
    // Above (4,4) stands a block; the piece on its left slides in sideways and the left column refills.
    Load(GridWith({{4, 3, "#"}, {4, 4, "-^<"}}));
    // Kept to prove that this very piece moves, not merely that the cell gets filled.
    const Item* left = ItemAt(3, 4);
    ASSERT_NE(left, nullptr);
    ASSERT_EQ(ItemAt(4, 4), nullptr);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(ItemAt(4, 4), left);
    EXPECT_TRUE(AtCellPosition(4, 4));
    for (int y = 0; y <= 4; ++y) {
        EXPECT_NE(ItemAt(3, y), nullptr) << "column 3 refilled, row " << y;
        EXPECT_TRUE(AtCellPosition(3, y)) << y;
    }
}
