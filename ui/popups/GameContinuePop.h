#pragma once
#include "ui/popups/BackClickPop.h"

// The continue offer (slot 4); chooses its text, offer and price from the two counts set before it opens.
class GameContinuePop : public BackClickPop {
public:
    int continueType = 0;
    int failCnt = 0;
    // Shows the player's gold again when the offer is the top popup once more.
    virtual void nowGoldSetting() {}
};
