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
