#pragma once
#include <cstdint>

// The screen in front.
enum class GAMESTATE : int32_t {
    Main = 0,
    WorldMap = 1,
    ThreeMatch = 2,
    CarPort = 3,
};
