#pragma once
#include <array>
#include <functional>
#include <vector>

#include "core/data/MatchDefine.h"
#include "core/enums/ColorType.h"
#include "core/enums/SQR_DIR.h"

// The search for possible moves over a plain 9 x 9 grid (cells are indices x + 9 y): whether a swap of a piece
// with a side neighbour makes a line or a combination, whether any move exists, and which move a hint shows.
class MoveFinder {
public:
    // What the search needs to know of one cell.
    struct Cell {
        bool exists = false;  // the cell is on the grid (false cells are treated as missing)
        ColorType color = ColorType::None;
        // The cell's piece may be swapped now.
        bool swap = false;
        // The cell's piece may match now (its layers allow it).
        bool match = false;
        // The piece counts in a colour run: it may match now and is neither bursting nor receiving a fall.
        bool run = false;
    };
    using Grid = std::array<Cell, MatchDefine::CellCount>;
    // Whether the piece of cell `a` performs a combination with the kind of the piece of cell `b`.
    using Combines = std::function<bool(int a, int b)>;

    // The side neighbour of `index` in `dir` (TOP is y - 1); -1 outside the grid.
    static int Neighbour(int index, SQR_DIR dir);
    static SQR_DIR Opposite(SQR_DIR dir);

    // A piece of `color` arriving in `index` from the side `exception` stands in a run of 3 or more.
    static bool IsPossibleMatch(const Grid& grid, int index, ColorType color, SQR_DIR exception);
    // Either piece of the two swappable cells combines with the other's kind.
    static bool IsPossibleCombin(const Grid& grid, int a, int b, const Combines& combines);
    // The neighbours (TOP, BOTTOM, LEFT, RIGHT) with which the piece of `index` makes a line; when none, those it
    // combines with. Empty when the cell cannot swap.
    static void GetCanSwitching(const Grid& grid, int index, const Combines& combines, std::vector<int>& out);
    // No cell offers a move (the scan stops at the first cell with one).
    static bool HasNoMove(const Grid& grid, const Combines& combines);
    // The run cells a piece of `color` arriving in `index` from `exception` would line up with: the row run when
    // it holds 2 or more, then the column run when it holds 2 or more. Empty when `index` cannot swap.
    static void GetPossibleMatch(const Grid& grid, int index, ColorType color, SQR_DIR exception,
                                 std::vector<int>& out, std::vector<int>& scratch);
    // The hint: searching from the last cell down, the line a piece would make by moving (TOP, LEFT, BOTTOM,
    // RIGHT) followed by that piece; else the first combinable pair (TOP, BOTTOM, LEFT, RIGHT); else empty.
    static void GetHintBoard(const Grid& grid, const Combines& combines, std::vector<int>& out,
                             std::vector<int>& scratchX, std::vector<int>& scratchY);

private:
    // The run of `color` beyond `index` in `dir`, nearest first, appended to `out`.
    static void Run(const Grid& grid, int index, ColorType color, SQR_DIR dir, std::vector<int>& out);
    static int RunLength(const Grid& grid, int index, ColorType color, SQR_DIR dir);
};
