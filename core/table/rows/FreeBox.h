#pragma once

#include <cctype>
#include <string>

// One prize of the reward balloon with its two draw weights; the running sums are filled by the draw.
struct FreeBox {
    // The prize kinds of `type`; a booster prize's `kind` names the booster (1 to 3) by its digits.
    static constexpr int GoldType = 0, BoosterType = 1, MovesType = 2;
    static constexpr int Boosters = 3;

    int index = 0;
    int type = 0;
    std::string kind;
    int reward = 0;
    int rate1 = 0;
    int accumulateRate1 = 0;
    int rate2 = 0;
    int accumulateRate2 = 0;

    // The number formed by the digits of `kind` ("item_02" → 2); 0 without digits or past two of them.
    static int BoosterNumber(const std::string& kind) {
        int number = 0, digits = 0;
        for (char ch : kind) {
            if (!std::isdigit(static_cast<unsigned char>(ch))) continue;
            if (++digits > 2) return 0;
            number = number * 10 + (ch - '0');
        }
        return number;
    }
};
