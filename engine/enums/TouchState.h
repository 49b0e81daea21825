#pragma once
#include <cstdint>

// What a touch on the board does.
enum class TouchState : int32_t {
    Switching = 0,
    CashItemUse = 1,
    JellyMonDrop = 2,
};
