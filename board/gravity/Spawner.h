#pragma once

class Board;

// Where new pieces enter: at the heads of the fall chains on the stage's spawn lines (tutorial seeds first),
// below spawner cells, and at warp exits, which take the piece of their entry.
class Spawner {
public:
    // See Board::TopSpawnItem.
    static bool TopSpawnItem(Board& cell);
    // See Board::CreatorSpawnItem.
    static bool CreatorSpawnItem(Board& cell, Board* top);
    // See Board::CreatorSpawnItem_Side.
    static bool CreatorSpawnItem_Side(Board& cell, Board* side);
    // The cell lies on the stage's default spawn line (and, with the stage's own gravity, its row line).
    static bool OnSpawnLine(const Board& cell);
};
