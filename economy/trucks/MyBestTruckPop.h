#pragma once
#include "economy/trucks/TruckPopBase.h"

// The best truck of the port (slot 25), as the popup's layout shows it. Its set-up does nothing and the back key
// leaves it open; its OK button closes it.
class MyBestTruckPop : public TruckPopBase {
public:
    static constexpr int Slot = 25;
    static constexpr float EffectWait = 0.5f;

    void Bind(platform::UIBinder& b);
    void Init() override {}
    void BackButtonClick() override {}
    void OkClick();

private:
    platform::Routine CO_Effect();
};
