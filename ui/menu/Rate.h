/*
 * Routes the back key to the same exit as the close button, so backing out records no rating.
 */
#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
}

// The rating request (slot 8).
class Rate : public BackClickPop {
public:
    static constexpr int Slot = 8;
    void moveToRate();
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    void Bind(platform::UIBinder& b);
};
