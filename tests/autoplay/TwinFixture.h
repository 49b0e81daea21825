#pragma once
#include "support/StageFixture.h"

// A stage fixture built as the auto-play scene: the instant turn steps on the live driver, the auto-play goal
// keeper and effect runner, and the stand-in move chooser; with twins() false it is the live stage scene.
class TwinFixture : public StageFixture {
protected:
    // Whether the scene is built with the instant twins (true by default).
    virtual bool twins() const { return useTwins; }

    MatchManager* AddDriver(platform::GameObject* object) override;
    MissionManager* AddMissions(platform::GameObject* object) override;
    AbilityManager* AddAbility(platform::GameObject* object) override;
    void AddExtras() override;

    // Rebuilds the scene from scratch, with or without the twins (the seed starts over); with `randomMoves` false
    // the auto-play player plays only the moves put into its pending list.
    void Rebuild(bool withTwins, bool randomMoves = true);

    // Starts packaged stage `stage` and lets it begin (the goal popup closed); false when there is no such stage.
    bool StartPackaged(int stage);
    // Steps until the stage is cleared or failed; false when `maxFrames` pass first.
    bool PlayToEnd(int maxFrames);
    // Steps until the board waits for a move (or the stage ended); false when `maxFrames` pass first.
    bool StepUntilWaiting(int maxFrames = 3600);
    // The driver waits for a move in play.
    bool Waiting() const;
    bool Ended() const;
    // Moves played since the stage started (accepted swaps and combinations).
    int movesPlayed = 0;

private:
    bool useTwins = true;
    bool useRandomMoves = true;
};
