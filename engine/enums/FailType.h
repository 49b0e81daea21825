#pragma once
#include <cstdint>

// Why the last goal check failed the stage.
enum class FailType : int32_t {
    None = 0,
    Limit_Move = 1,
    TimeBombOver = 2,
    ShufflingOver = 3,
};
