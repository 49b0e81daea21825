#pragma once

#include <array>

// The special-mission reward of one map part: gold and, per booster kind, the boosters granted (above 0 when rewarded).
struct MissionGold {
    int index = 0;
    int theme = 0;
    int rewardgold = 0;
    std::array<int, 3> item{};
};
