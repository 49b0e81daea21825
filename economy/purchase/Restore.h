#pragma once
#include <string>

#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// The shop's remove-adverts row: its price, its buy button and the cover shown once the product is owned.
class Restore : public platform::Component {
public:
    static constexpr int AdFreeRow = 6;
    platform::GameObject* m_restorebg = nullptr;
    int itemindex = 0;
    platform::UILabel* pricetxt = nullptr;

    void Init(int index) { itemindex = index; }
    void PaySetting(const std::string& text);
    // Buys the remove-adverts product (only as the shop's remove-adverts row).
    void BuyClick();
    bool Bind(platform::UIBinder& b);
};
