#pragma once
#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "core/data/MatchDefine.h"
#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"

// The shape search of the matching pass over a plain 9 x 9 grid. Passes run from the highest shape (rainbow)
// down to the plain three; within a pass the cells are visited in index order. Only marked cells start a search,
// and the first cell that sees a shape takes all cells of its match out of further searching; cells already in a
// match still count as neighbours of other cells, so overlapping shapes are all found.
class MatchFinder {
public:
    // What the search needs to know of one cell.
    struct Cell {
        ColorType color = ColorType::None;
        // The piece may match now: it has a matching piece on layers that allow it, and is neither bursting nor falling.
        bool matchable = false;
        // The cell is to be examined (its piece was swapped in, landed, created, moved or recoloured).
        bool marked = false;
        // The piece may burst (it can receive a new special piece).
        bool brust = false;
        // The piece already holds a piece to come (it never receives the new piece as the searching cell).
        bool haveNextItem = false;
    };
    using Grid = std::array<Cell, MatchDefine::CellCount>;

    // One shape found. Cells are indices x + 9 y.
    struct Shape {
        ItemType pass = ItemType::Normal;     // the pass that found it
        ItemType created = ItemType::None;    // the special piece it creates (None for a plain three)
        int origin = -1;                      // the marked cell that saw it
        std::vector<int> listX;               // the other cells of the row run (or of the square)
        std::vector<int> listY;               // the other cells of the column run (empty for a square)
        std::vector<int> cells;               // the whole match: listX, origin, listY (square: listX, origin)
        int target = -1;                      // the cell that receives the new piece; -1 none
    };

    // Every shape of the grid, in the order the passes find them. The grid's marks are not changed.
    static std::vector<Shape> Find(const Grid& grid);

    // The other cells of the row run through `index` (left nearest first, then right); empty when fewer than 2.
    static void RunX(const Grid& grid, int index, std::vector<int>& out);
    // The same for the column run (upward first, then downward).
    static void RunY(const Grid& grid, int index, std::vector<int>& out);
    // The three other cells of the first 2 x 2 block holding `index` (blocks top-left, top-right, bottom-left,
    // bottom-right; each as vertical, horizontal, diagonal neighbour); empty when none.
    static void Square(const Grid& grid, int index, std::vector<int>& out);

    // Whether the runs through `origin` form the shape of `pass` (ItemType Normal to CondItem_Last).
    static bool Qualifies(ItemType pass, int origin, std::span<const int> listX, std::span<const int> listY);
    // The side mask of the bomb test: 1/2 for row cells left/right of origin, 4/8 for column cells below/above.
    static int SideMask(int origin, std::span<const int> listX, std::span<const int> listY);
    // The piece a pass creates: the column pass makes a row line and the row pass a column line.
    static ItemType Creates(ItemType pass);
    // The clip played as the match gathers; empty for a plain three.
    static std::string_view Sound(ItemType pass);
    // The receiving position in a match list, given each listed piece's burst flag: the origin (at originPos) when it
    // may burst and holds nothing to come, else the first listed piece that may burst; -1 when none may.
    static int ChooseTarget(std::span<const bool> brust, int originPos, bool originHaveNextItem);
};
