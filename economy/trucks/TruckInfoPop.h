#pragma once
#include "economy/trucks/TruckPopBase.h"

namespace platform {
class UISprite;
}

// A truck's information card (slot 19) on the backdrop of the world-map part the player is in; its button shares.
class TruckInfoPop : public TruckPopBase {
public:
    static constexpr int Slot = 19;
    platform::UISprite* bg = nullptr;
    platform::UILabel* firsttrucklabel = nullptr;

    void Bind(platform::UIBinder& b);
    // The backdrop follows the map part; a truck without a bonus says so.
    void Init() override;
    void buttonclick();
    void BackButtonClick() override { ChildClose(); }
    // "Theme" followed by the map part + 1.
    static std::string BackdropOf(int part) { return "Theme" + std::to_string(part + 1); }
};
