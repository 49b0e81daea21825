#pragma once
#include <vector>

#include "tools/AutoPlayManager.h"

class Board;

// A stand-in move-choosing player: offers one legal move (a swap that makes a line, or a combination) drawn
// uniformly from all of them on the game's random stream, so a seed replays the same run.
class RandomMoveChooser : public AutoPlayManager {
public:
    // Draws a move when none is pending; none when the board offers no move.
    void FindMachDatas() override;

private:
    std::vector<AutoMatchData> m_Moves;
};
