#pragma once

#include <string>

// One prize of the reward balloon with its two draw weights; the running sums are filled by the draw.
struct FreeBox {
    int index = 0;
    int type = 0;
    std::string kind;
    int reward = 0;
    int rate1 = 0;
    int accumulateRate1 = 0;
    int rate2 = 0;
    int accumulateRate2 = 0;
};
