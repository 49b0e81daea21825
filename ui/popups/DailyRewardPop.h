#pragma once
#include "ui/popups/BackClickPop.h"

// The daily reward (slot 0): what today's reward is. The reward screen itself fills these when it opens.
class DailyRewardPop : public BackClickPop {
public:
    enum RewardType : int { Gold = 0, Booster = 1, MoveOn = 2 };
    int rewardtype = Gold;
    int DailyRewardcnt = 0;
    int itemtype = 0;
    void BackButtonClick() override;
};
