#pragma once
#include <vector>

#include "StageFixture.h"
#include "engine/enums/MatchState.h"

class Board;
namespace platform {
class GameObject;
}

// A stage fixture that plays whole stages as a player does: packaged stages start from their record, moves are
// pointer drags through the input queue (a camera looks at the board), and frames are stepped until the board
// settles. The driver records every match state it enters.
class PlayFixture : public StageFixture {
protected:
    void SetUp() override;
    MatchManager* AddDriver(platform::GameObject* object) override;

    // Starts packaged stage `stage` (data set 0), taps the goal popup away and steps until the first move is
    // awaited; false when there is no such stage or it never becomes playable.
    bool PlayStage(int stage);
    // Plays stage 1 by drags, preferring red pieces (its goal), and expects it cleared within 20 moves.
    void PlayStageOneToItsClear();
    // A finger pressed on a's piece, dragged onto b's and lifted there, one frame each.
    void Drag(const Board* a, const Board* b);
    // Steps until the board waits for the next move or the stage has ended; false when `maxFrames` pass first.
    bool StepUntilSettled(int maxFrames = 3600);

    // The board waits for a move: playing, idle, no swap moving.
    bool Idle() const;
    // The stage has been cleared or failed.
    bool Ended() const;
    // Every match state entered since the fixture came up, in order.
    const std::vector<MatchState>& States() const;
    // The logic and the shown count of each goal.
    std::vector<int> GoalCounts() const;
    std::vector<int> ShownGoalCounts() const;
    int MovesLeft() const;

private:
    platform::GameObject* eye = nullptr;
};
