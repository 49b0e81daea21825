#pragma once
#include <cstdint>

// The stage driver's match state.
enum class MatchState : int32_t {
    PrepareGame = 0,
    Playing = 1,
    Shuffling = 2,
    BonusTime = 3,
    GameClear = 4,
    GameFail = 5,
};
