#pragma once
#include <cstdint>

// The turn steps, in table order; the key of the stage driver's step table.
enum class StepType : int32_t {
    Wait = 0,
    Shuffling = 1,
    Matching = 2,
    TimeBomb = 3,
    IceCream = 4,
    ConveyerBelt = 5,
    Chameleon = 6,
    MagicColor = 7,
    BearJump = 8,
    BearSpawn = 9,
    Mission = 10,
    Clear = 11,
    Fail = 12,
};

inline constexpr int StepTypeCount = 13;
