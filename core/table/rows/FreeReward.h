#pragma once

// One step of the free-coin schedule: the cool-down after it, type 0 gold / 1 booster, the picture or booster number and the amount.
struct FreeReward {
    int index = 0;
    int cooltime = 0;
    int type = 0;
    int kind = 0;
    int reward = 0;
};
