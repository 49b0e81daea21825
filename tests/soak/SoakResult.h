#pragma once
#include <cstdint>
#include <string>

#include "engine/enums/FailType.h"

// How one soak run of a stage ended.
struct SoakResult {
    enum class End { Clear, Fail, Stuck, NotLoaded };
    End end = End::Stuck;
    int stage = 0;
    uint32_t seed = 0;
    FailType fail = FailType::None;  // why a failed run failed
    int moves = 0;   // moves booked (moves left went down)
    int continues = 0;  // continue offers taken
    int combinations = 0;  // moves whose two pieces combined
    int boosters = 0;   // boosters that struck (counted at a clear or a fail)
    int frames = 0;  // frames stepped until the end
    std::string why; // for a stuck run: what it was waiting for
};
