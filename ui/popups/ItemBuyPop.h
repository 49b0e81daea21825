#pragma once
#include <array>

#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// The booster purchase during a stage (slot 15): three of the booster for gold, or one for an advert.
class ItemBuyPop : public BackClickPop {
public:
    static constexpr int Slot = 15;
    static constexpr int add_AD_item_count = 1;
    static constexpr int GoldItemCount = 3;
    static constexpr int Kinds = 3;
    // The price row of booster 0; the others follow.
    static constexpr int PriceRow = 4;

    int itemkind = 0;
    int itemprice = 0;
    platform::UILabel *itemname = nullptr, *iteminfo = nullptr, *itempricelabel = nullptr;
    std::array<platform::GameObject*, Kinds> itemeffectlist{};

    void Init() override;
    void itembuy();
    void OnClickAdReward();
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);

private:
    void AddItems(int count);
};
