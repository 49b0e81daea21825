#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Animator;
class GameObject;
class UILabel;
class UISprite;
}  // namespace platform

// A free-coin video button a screen places: it shows whether a video can be watched now, counts the shared
// cool-down down, and pays the current free-reward row when a video is watched to its end.
class FreeCoinMovie : public platform::Component {
public:
    static constexpr int AdvertPoints = 2;
    static constexpr int SlotDailyReward = 0, SlotShop = 2, SlotFreeRewardList = 34;
    static constexpr const char* IdleAni = "IDLE_ANI";
    static constexpr const char* IdleStop = "IDLE_STOP";

    platform::Ref<platform::UISprite> freecoin;
    platform::Ref<platform::Animator> freecoinAnimator;
    platform::Ref<platform::UILabel> freecointime;
    platform::Ref<platform::GameObject> freecoineffect;

    // Watches a video (ignored while a move plays out or touch is held).
    void freecoinclick();
    // Opens the schedule.
    void freecoinlistclick();
    // The state the button shows now.
    void FreeCoinSetting();
    void ReadyState();
    void WaitingState(bool countdown);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void RewardResult();
};
