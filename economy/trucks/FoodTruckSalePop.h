#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class UIBinder;
}

// The food-truck sale (slot 20): buying only clicks; the sale's result (paid elsewhere) would add the truck, hide
// the sale icon, close the popup and pay the gold of price row 11.
class FoodTruckSalePop : public BackClickPop {
public:
    static constexpr int Slot = 20;
    static constexpr int GoldRow = 11;

    void Bind(platform::UIBinder& b);
    void BuyClick();
    void BuyResult();
    void BackButtonClick() override;
};
