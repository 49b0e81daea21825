#pragma once
#include <cstdint>

// The kind of two-special combination the auto-play player expects a swap to fire.
enum class CombinType : int32_t {
    None = -1,
    Cross = 0,
    BoubleCross = 1,
    BigCross = 2,
    CBigCross = 3,
    BigBomb = 4,
    RainbowCombin = 5,
};

// The player's own copy of the board's eight directions, same names and values.
enum class Auto_SQR_DIR : int32_t {
    NONE = 0,
    TOP = 1,
    BOTTOM = 2,
    LEFT = 3,
    RIGHT = 4,
    TOPRIGHT = 5,
    TOPLEFT = 6,
    BOTTOMLEFT = 7,
    BOTTOMRIGHT = 8,
};
