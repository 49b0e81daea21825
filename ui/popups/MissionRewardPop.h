#pragma once
#include <array>
#include <vector>

#include "ui/popups/BackClickPop.h"
#include "ui/stage/CashItem.h"

namespace platform {
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform

// The reward for the whole special-mission chain (slot 27): the part's gold and two boosters.
class MissionRewardPop : public BackClickPop {
public:
    static constexpr int Slot = 27;
    static constexpr int Shown = 2;
    platform::UILabel *titletxt = nullptr, *getbutton = nullptr, *goldtxt = nullptr;
    std::array<platform::UISprite*, Shown> List_ItemSprite{};
    int rewardgold = 0;
    std::vector<CashItem> List_Item;
    std::vector<int> List_ItemCnt;

    void Init() override;
    void RewardClick();
    void BackButtonClick() override { RewardClick(); }
    void Bind(platform::UIBinder& b);
};
