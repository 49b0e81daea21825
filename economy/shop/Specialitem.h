#pragma once
#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform

// One package row of the package popup: gold, boosters, price, and its closed look once bought.
class Specialitem : public platform::Component {
public:
    // The text on the buy button and on a bought row's cover.
    static constexpr int OkText = 161, ClosedText = 134;
    static constexpr const char* KindSprite = "ui_store_step";
    static constexpr const char* CoinSprite = "gold_0";

    platform::UILabel *goldcnt = nullptr, *itemsetcnt = nullptr, *oktxt = nullptr, *price = nullptr,
                      *closebutton = nullptr;
    platform::GameObject* closebg = nullptr;
    platform::UISprite *specialkind = nullptr, *goldcoin = nullptr;
    int itemindex = 0;

    // Shows `Packageitem` row `row` (0 to 3).
    void Init(int row);
    // Buys the row's package.
    void SpecialbuyClick();
    void Bind(platform::UIBinder& b);
};
