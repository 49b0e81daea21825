#pragma once
#include "ui/popups/BackClickPop.h"

// Holds a slot whose screen comes later: it opens like its slot and closes by its close button or the back key.
class SlotHolderPop : public BackClickPop {
public:
    bool childClose = false;
    // Scene slots without a back handler ignore the back key.
    bool backKey = true;
    void ExitClick();
    void BackButtonClick() override {
        if (backKey) ExitClick();
    }
};
