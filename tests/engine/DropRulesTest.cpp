/*
 * Checks how the driver works out the paths along which pieces fall. For each grid it compares two
 * lists built by LoadStage: the cells where a line of falling ends (m_ListDropStart) and the cells
 * at its top, where it is fed (m_ListDropHead). On a plain board these are the bottom and top
 * rows; blocks, marks, turned directions and warps change them. Separate tests cover warp linking,
 * a column that feeds itself and the gravity arrows.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/GravityDisplayer.h"
#include "engine/MatchManager.h"
#include "support/StageFixture.h"

namespace {

using Cells = std::vector<std::pair<int, int>>;

Cells Coords(const std::vector<Board*>& list) {
    Cells out;
    for (const Board* b : list) out.emplace_back(b->X, b->Y);
    return out;
}

// Both ends are included: Row(8, 3, 8) gives the six cells from (3, 8) to (8, 8).
Cells Row(int y, int from = 0, int to = 8) {
    Cells out;
    for (int x = from; x <= to; ++x) out.emplace_back(x, y);
    return out;
}

Cells Join(std::initializer_list<Cells> parts) {
    Cells out;
    for (const Cells& p : parts) out.insert(out.end(), p.begin(), p.end());
    return out;
}

// Both lists are compared in order, so a correct set of cells in another sequence fails.
struct DropCase {
    const char* name;
    std::string grid;
    Cells starts;
    Cells heads;
};

// In the warp case, column 2 enters at (2, 3), leaves at (6, 5) and ends at (6, 8), so that cell
// stands third, in column 2's place. Column 6 ends above its block at (6, 3), and (2, 8), cut off
// below the other block, comes last.
std::vector<DropCase> Cases() {
    return {
        {"straight_fall_ends_at_every_bottom_cell", GridWith({}), Row(8), Row(0)},
        {"only_marked_cells_start", GridWith({{2, 8, ".*"}, {6, 5, ".*"}}), Cells{{6, 5}, {2, 8}}, Row(0)},
        {"a_fixed_block_splits_its_column", GridWith({{2, 4, "#"}}),
         Join({Cells{{0, 8}, {1, 8}, {2, 3}}, Row(8, 3, 8), Cells{{2, 8}}}), Row(0)},
        {"a_cell_fed_only_by_an_empty_creator_is_a_head", GridWith({{4, 0, "C"}}),
         Join({Row(8, 0, 3), Row(8, 5, 8), Cells{{4, 8}}}),
         Join({Row(0), Cells{{4, 1}}})},
        // A neighbour with several directions ends the line of every side cell whose own direction it lists.
        {"a_cell_with_two_directions_starts_itself",
         GridWith({{4, 4, ".^<"}}),
         Join({Row(8, 0, 2), Cells{{3, 8}, {3, 4}, {4, 3}, {5, 8}, {5, 4}}, Row(8, 6, 8),
               Cells{{4, 4}, {4, 5}, {4, 8}}}),
         Row(0)},
        {"a_warp_carries_the_line_to_its_exit",
         GridWith({{2, 3, ".i1"}, {2, 4, "#"}, {6, 4, "#"}, {6, 5, ".o1"}}),
         Join({Cells{{0, 8}, {1, 8}, {6, 8}, {3, 8}, {4, 8}, {5, 8}, {6, 3}, {7, 8}, {8, 8}, {2, 8}}}), Row(0)},
        {"a_column_fed_from_below_ends_at_the_top",
         GridWith({{0, 0, ".v"}, {0, 1, ".v"}, {0, 2, ".v"}, {0, 3, ".v"}, {0, 4, ".v"}, {0, 5, ".v"}, {0, 6, ".v"},
                   {0, 7, ".v"}, {0, 8, ".v"}}),
         Join({Row(8, 1, 8), Cells{{0, 0}}}), Join({Row(0, 1, 8), Cells{{0, 8}}})},
    };
}

class DropRules : public StageFixture, public ::testing::WithParamInterface<DropCase> {};

}  // namespace

TEST_P(DropRules, StartAndHeadLists) {
    LoadStage(GetParam().grid);
    EXPECT_EQ(Coords(Driver().m_ListDropStart), GetParam().starts);
    EXPECT_EQ(Coords(Driver().m_ListDropHead), GetParam().heads);
}

INSTANTIATE_TEST_SUITE_P(Boards, DropRules, ::testing::ValuesIn(Cases()),
                         [](const ::testing::TestParamInfo<DropCase>& info) { return std::string(info.param.name); });

// The count covers entries, linked or not: i1 and i2 make 2, although pair 2 has no exit. The
// registry holds all four markers.
TEST_F(StageFixture, WarpPairsLinkByValueAndCountEntries) {
    LoadStage(GridWith({{2, 3, ".i1"}, {6, 5, ".o1"}, {7, 2, ".i2"}, {1, 6, ".o3"}}));
    EXPECT_EQ(Cell(2, 3)->m_WarpOutBoard, Cell(6, 5));
    EXPECT_EQ(Cell(6, 5)->m_WarpInBoard, Cell(2, 3));
    EXPECT_TRUE(Cell(2, 3)->m_IsWarpInBoard);
    EXPECT_TRUE(Cell(6, 5)->m_IsWarpOutBoard);
    EXPECT_EQ(Cell(7, 2)->m_WarpOutBoard, nullptr);  // no exit of pair 2
    EXPECT_EQ(Cell(1, 6)->m_WarpInBoard, nullptr);
    EXPECT_EQ(Board::m_WarpCount, 2);
    EXPECT_EQ(Board::m_ListWarpPanel.size(), 4u);
    EXPECT_EQ(Cell(2, 3)->GetPanel(PanelType::Warp_In), nullptr);  // markers stay out of the stack

    // The next stage clears the registry and the links.
    LoadStage(GridWith({}));
    EXPECT_EQ(Board::m_WarpCount, 0);
    EXPECT_TRUE(Board::m_ListWarpPanel.empty());
    EXPECT_FALSE(Cell(2, 3)->m_IsWarpInBoard);
}

// Following the feed down from (5, 0) leads through the warp at (5, 8) back to (5, 0). The walk
// has to notice this, or LoadStage would not return; the loop is then listed once, at (5, 0).
TEST_F(StageFixture, AFeedLoopDoesNotRecurseForever) {
    // The warp at the bottom of column 5 feeds the exit at its top: the column feeds itself.
    LoadStage(GridWith({{5, 8, ".i1"}, {5, 0, ".o1"}}));
    const Cells starts = Coords(Driver().m_ListDropStart);
    EXPECT_EQ(std::count(starts.begin(), starts.end(), std::make_pair(5, 0)), 1);
}

// A single turned cell at (5, 5) switches the arrows on for the whole stage, so the untouched
// column 0 plays one too, at its head (0, 0) and not at (0, 1) below.
TEST_F(StageFixture, DropArrowsPlayOnHeadsOnlyWhenTheStageTurnsGravity) {
    LoadStage(GridWith({}));
    EXPECT_FALSE(Driver().getIsShowGravity());
    Driver().ShowGravity();
    EXPECT_EQ(Cell(0, 0)->m_GravityDisplayer->PlayCount, 0);

    LoadStage(GridWith({{5, 5, ".<"}}));
    EXPECT_TRUE(Driver().getIsShowGravity());
    Driver().ShowGravity();
    EXPECT_EQ(Cell(0, 0)->m_GravityDisplayer->PlayCount, 1);
    EXPECT_EQ(Cell(0, 1)->m_GravityDisplayer->PlayCount, 0);
}
