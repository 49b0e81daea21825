#pragma once
#include <cstdint>
#include <string>

#include "GameSoakResult.h"
#include "support/FrameDriver.h"

// The whole game from its start, driven by seeded players: one at the screens (buttons of the popups and the
// map, the back key at random moments, purchases and adverts that succeed or fail as the providers are set at
// random) and one at the board whenever a stage waits for a move. A run is broken when the game locks the
// player's input or shows the loading overlay for LockFrames, when no button is left to press and the back key
// leads nowhere, when pool copies beyond the board's own are still lent LeftStageFrames after the stage screen
// was left, or when the save read back from the preference file differs from the save in memory at the end.
class GameSoak : public FrameDriver {
public:
    // Frames (20 s) the input may stay locked, or the loading overlay shown, before a run counts as stuck.
    static constexpr int LockFrames = 1200;
    // Actions in a row that find no button to press before a run counts as stuck.
    static constexpr int DeadActions = 60;
    // Frames (5 s) after leaving the stage screen by which its passing effects have given their pool copies back.
    static constexpr int LeftStageFrames = 300;

protected:
    uint32_t Seed() const override { return seed; }
    void SetUp() override;
    void TearDown() override;
    // Plays one run of `frames` frames seeded with `s`: from a fresh install, or for an odd seed as a returning
    // player further along the map.
    GameSoakResult Run(uint32_t s, int frames);

private:
    // Starts the world afresh for `s`: an empty data folder, clocks pinned to the frames, the scenes registered.
    void Restart(uint32_t s);
    // Steps until the start-up has ended; false when it never does.
    bool Launch();
    // Empty when the save model in memory reads back the same from the preference file; else the difference.
    std::string SaveFault() const;
    std::string folder;
    uint32_t seed = 1;
};
