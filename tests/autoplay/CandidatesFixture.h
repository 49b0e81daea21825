#pragma once
#include <initializer_list>
#include <string>
#include <vector>

#include "support/StageFixture.h"
#include "core/data/MissionInfo.h"
#include "core/enums/ItemType.h"
#include "tools/AutoMatchData.h"

class AutoPlayManager;

// The one move of the quiet grid: the red at (8,7) moving down lines up with (6,8) and (7,8).
inline constexpr CellToken kSpareMove[] = {{6, 8, "R"}, {7, 8, "R"}, {8, 7, "R"}};
// A stage of plain pieces in three colours (yellow, green, blue) laid out so that no swap of them lines up, with
// the listed cells replaced ({x, y, token} as in StageFromText). Red, purple and orange pieces placed on it are
// the only ones that can form lines; the spare move is the only one of the
// bare grid.
std::string QuietGrid(std::initializer_list<CellToken> cells);

// A stage scene with the auto-play player added once the stage is loaded.
class AutoPlayFixture : public StageFixture {
protected:
    void TearDown() override;
    // Loads the stage (with `goals` and `moves`), then adds the player.
    void StartWithPlayer(const std::string& grid, std::vector<MissionInfo> goals = {}, int moves = 20);
    // Puts a piece of `type` (and colour) on the cell at once.
    Item* Put(int x, int y, ItemType type, ColorType color = ColorType::RED);
    // The candidate that moves the piece of (fromX, fromY) into (toX, toY); null when there is none.
    const AutoMatchData* Candidate(int fromX, int fromY, int toX, int toY) const;
    // The candidates whose SwapA and SwapB are the pieces of the two cells, in either order.
    int CandidatesOf(int ax, int ay, int bx, int by) const;

    AutoPlayManager* player = nullptr;
};
