/*
 * Gives the ladders fixed 32-bit numbers, from 0 to 4.
 */
#pragma once
#include <cstdint>

// The achievement ladders.
enum class AchievementType : int32_t {
    Stage = 0,
    Star = 1,
    Combo = 2,
    Score = 3,
    LevelupCollection = 4,
};
