#pragma once
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UIGrid;
class UILabel;
class UISprite;
}  // namespace platform

// The reward popup of slot 0. It opens in one of two modes: showing what a free-coin video just gave (the
// game manager's advert-reward flag set), or offering the hot-time daily reward, which one rewarded advert may
// double. The daily reward itself is paid by the popup framework when the popup closes.
class DailyRewardPop : public BackClickPop {
public:
    static constexpr int Slot = 0;
    enum RewardType : int { Gold = 0, Booster = 1, MoveOn = 2 };
    // Rows of the daily table a draw picks from.
    static constexpr int DailyRows = 11;
    // Up to this many cleared stages the daily gold is the early amount.
    static constexpr int EarlyStages = 20;
    static constexpr int AdvertPoints = 2;
    static constexpr int DailyTitle = 93, AdvertTitle = 18;
    static constexpr const char* DailyGoldSprite = "gold_02";
    static constexpr const char* ExposureEvent = "hottime_exposure";
    static constexpr const char* ChoiceEvent = "DailyReward";

    // ---- Widgets (from the layout) ----
    platform::Ref<platform::UISprite> DailyRewardSpr, DailyRewardTruckSpr;
    platform::Ref<platform::UILabel> DailyRewardLabel, title;
    platform::Ref<platform::GameObject> RewardCover, AdsRewardBtn;
    platform::Ref<platform::UIGrid> RewardGrid;

    int DailyRewardtype = Gold;
    int DailyRewardcnt = 0;
    int itemtype = 0;

    void Init() override;
    // Doubles the daily reward when a rewarded advert is watched to its end.
    void OnClickAddReward();
    void BackButtonClick() override;
    void Bind(platform::UIBinder& b);

private:
    void AdvertRewardSetting();
    void DailyRewardSetting();
    void OfferDoubling();
    void GridReposition();
    platform::Routine Co_WaitAdvert();
};
