#pragma once

// One hot-time daily reward: type 0 gold (reward1 early, reward2 later), type 1 booster (reward1 = booster index).
struct DailyReward {
    int index = 0;
    int type = 0;
    int reward1 = 0;
    int reward2 = 0;
};
