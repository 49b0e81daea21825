#pragma once
#include <vector>

class Board;

// The decisions of the refill over the cells' data: which piece moves into which cell, from where a cell is fed,
// when a piece may slide in diagonally and when a moving piece has landed. The moves themselves go through
// Board::ItemDrop and the spawns through Spawner, whose motion is instant under the auto-play tester.
class GravityPass {
public:
    // One pass: GravityDropItemRow(null) on every drop-start cell in list order.
    static void Run(const std::vector<Board*>& starts);

    // The gravity step of one cell and, by recursion, of its chain upstream (see Board::GravityDropItemRow).
    static bool DropItemRow(Board& cell, Board* pb);
    // The cell's source: upstream past gap cells; a warp exit's entry (its own upstream cell one time in three
    // while that can drop).
    static Board* DropBoard(Board& cell);
    // The diagonal source of `cell` seen from bd's flow, first the side Side_Dir names; the other side flips it.
    static Board* SideDrop(Board& cell, Board& bd);
    // `side` is among the feeding cells of one of the cell's feeding cells.
    static bool IsCheckDropLine(const Board& cell, const Board* side);
    // Every cell that `cell` feeds straight is served (not waiting empty for a piece).
    static bool CheckLastDrop(const Board& cell);
    // For a cell with several drop directions: a random one, moved to a source that can drop now when the drawn
    // one cannot.
    static void ChangeDropDir(Board& cell);

private:
    static bool Served(const Board* fed);
};
