#pragma once

// The reward of one ranking place.
struct RankingrReward {
    int index = 0;
    int type = 0;
    int rank = 0;
    int mapRewardGold = 0;
    int gold = 0;
    int star = 0;
    int point = 0;
};
