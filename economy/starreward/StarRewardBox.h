#pragma once
#include <functional>
#include <string>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class UILabel;
}
class UI_StarRewardPopup;

// The star box of the stage result: the reward stars of the current price row buy a box with two random prizes
// (100 gold or one booster each) that a rewarded advert can double. In advert mode the same box opens for free.
// Each star-mode opening moves to the next price row; the last row repeats.
class StarRewardBox : public platform::Component {
public:
    enum class RandomItemType { Gold = 0, Hammer = 1, Bomb = 2, Rainbow = 3, Max = 4 };
    static constexpr int Slot = 58;
    static constexpr const char* RewardIndexKey = "RewardIndexKey";
    static constexpr int GoldPrize = 100, BoosterPrize = 1;
    static constexpr int AdPoint = 2;

    platform::Ref<platform::UILabel> _StartCountLabel;
    UI_StarRewardPopup* _StarRewardPopup = nullptr;
    bool _AdReward = true;
    bool _isEnd = true;
    int _CurIndex = -1;
    int _RewardItemCount = 1, _RewardItemCount_2 = 1;
    std::string _CurStartCount, _RequestStartCount;
    RandomItemType _RandomItem = RandomItemType::Gold, _RandomItem_2 = RandomItemType::Gold;
    std::string _Str_RandomItem, _Str_RandomItem_2;
    std::function<void()> _EndRewardCallback, _EndADRewardCallback;

    void Init(bool _isADReward);
    void ReSetCallback(bool _isADReward);
    bool isRewardReady() const;
    void SetStarCountLabel(int count);
    void OnClickReward(bool _isAD);
    void OnClickOpenBox();
    void OnClickADReward();
    void GetReward();
    void GetADReward();
    // The doubling advert's end.
    void AdEndCallback(bool success);

    // The price of a row (the last row for one past it); 0 without a table.
    static int RowValue(int index);
    static std::string SpriteOf(RandomItemType type);
    static int AmountOf(RandomItemType type);
    static const char* NameOf(RandomItemType type);

private:
    platform::Routine OpenNextFrame();
    void Grant(RandomItemType type, int amount) const;
    void GrantBoth() const;
    void ShowPopup(bool on) const;
    // Prizes drawn and not yet taken: taking twice, or before opening, grants nothing.
    bool prizesDrawn = false;
    bool opening = false;
    bool doubled = false;
};
