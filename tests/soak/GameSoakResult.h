#pragma once
#include <cstdint>
#include <set>
#include <string>

// How one run of the whole game went: where the player went, what was asked of the outside providers, and the
// first fault met (empty when none).
struct GameSoakResult {
    uint32_t seed = 0;
    int returning = 0;  // for a returning player, the map position the run starts from (0: a fresh install)
    int frames = 0;
    std::set<std::string> screens;  // game states and popup slots seen ("WorldMap", "popup 18")
    int taps = 0;        // buttons tapped
    int backKeys = 0;    // back-key presses
    int moves = 0;       // drags played on a board
    int purchases = 0;   // purchases the store was asked for
    int adverts = 0;     // rewarded and interstitial adverts asked for
    int stagesStarted = 0;
    int stagesCleared = 0;
    int stagesFailed = 0;
    std::string providers;  // the store's and the adverts' answers, as last set
    std::string fault;      // why the run counts as stuck or broken
};
