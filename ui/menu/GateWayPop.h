#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
class UILabel;
}  // namespace platform

// The gateway (slot 11): unlocks the next area of the map for gold.
class GateWayPop : public BackClickPop {
public:
    static constexpr int Slot = 11;
    static constexpr int PriceRow = 13;
    platform::UILabel *title = nullptr, *info1 = nullptr, *info2 = nullptr, *btn = nullptr, *NeedStar_label = nullptr,
                      *mygold = nullptr, *needgold = nullptr;
    int unlockgold = 0;

    void Init() override;
    void MyGoldSetting();
    void NeedStar();
    void UnlockClick();
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);
};
