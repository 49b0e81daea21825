#pragma once
#include <cstdint>

// The play mode of a stage start; `Stage` is ordinary stage play.
enum class GameMode : int32_t {
    Stage = 0,
};
