#pragma once
#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform

// One gold-pack row of the shop: amount (or old and sale amounts during hot time), price and badges.
class ShopItem : public platform::Component {
public:
    static constexpr int GoldPacks = 6;
    static constexpr int MostPopularRow = 1;
    static constexpr int BestValueRow = 5;
    static constexpr const char* BestValueSprite = "best_value";
    static constexpr const char* BestValueSpriteJa = "best_value_jp";

    platform::UILabel *paylabel = nullptr, *goldlabel = nullptr, *salegold = nullptr, *beforesalegold = nullptr;
    platform::UISprite *goldicon = nullptr, *saleprecent = nullptr, *bestvalue = nullptr;
    platform::UILabel* saleprecenttxt = nullptr;
    platform::GameObject *shopsale = nullptr, *mostpopular = nullptr, *restroe = nullptr, *m_button = nullptr;
    int itemindex = 0;

    // Shows the row of `ShopList` row `index`, with the sale block during hot time.
    void Init(int index, bool hot);
    void PaySetting(const std::string& text);
    void GoldSpriteSetting(const std::string& name);
    // Buys the row's gold pack (rows 0 to 5).
    void BuyCoinClick();
    // Finds the row's widgets below its own object; false when one is missing.
    bool Bind(platform::UIBinder& b);
};
