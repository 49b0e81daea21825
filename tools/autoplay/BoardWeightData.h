/*
 * Plain data without checks: all zero and false by default, or exactly the values given.
 */
#pragma once
#include <cstdint>

// The auto-play player's weight of one cell in one weight pass.
struct BoardWeightData {
    int32_t MissionWeight = 0;
    int32_t BurstCount = 0;
    int32_t AroundMissionWeight = 0;
    int32_t AroundBurstCount = 0;
    bool isJellyMonfull = false;
    int32_t Priority = 0;

    BoardWeightData() = default;
    // `priority` comes before `full` here, though the fields are declared the other way round.
    BoardWeightData(int32_t missionWeight, int32_t bustCount, int32_t aroundMissionWeight, int32_t aroundBurstCount,
                    int32_t priority, bool full)
        : MissionWeight(missionWeight), BurstCount(bustCount), AroundMissionWeight(aroundMissionWeight),
          AroundBurstCount(aroundBurstCount), isJellyMonfull(full), Priority(priority) {}
};
