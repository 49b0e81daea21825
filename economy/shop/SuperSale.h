/*
 * Declares a notice whose buttons and back key share one way out, ExitClick.
 */
#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
class UILabel;
}  // namespace platform

// The super-sale notice (slot 12): texts only; nothing is sold here.
class SuperSale : public BackClickPop {
public:
    static constexpr int Slot = 12;
    // These are text numbers for SetTextNumber, not prices or amounts; changing one makes Init
    // show another text on that label.
    enum Text : int { TitleText = 15, SalePriceText = 101, BeforePriceText = 102, InfoText = 17, ButtonText = 113 };
    platform::UILabel *title = nullptr, *beforeprice = nullptr, *saleprice = nullptr, *goldlabel = nullptr,
                      *info = nullptr, *Button = nullptr;

    void Init() override;
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    void Bind(platform::UIBinder& b);
};
