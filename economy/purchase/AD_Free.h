#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
class UILabel;
}  // namespace platform

// The remove-adverts offer (slot 7): the product's price on its buy button; it closes once the purchase is granted.
class AD_Free : public BackClickPop {
public:
    static constexpr int Slot = 7;
    platform::UILabel* btn_label = nullptr;

    void Init() override;
    void BuyClick();
    // Closes the offer; a stage the player asked to leave ends then.
    void ExitClick();
    void BackButtonClick() override { ExitClick(); }
    void Bind(platform::UIBinder& b);
};
