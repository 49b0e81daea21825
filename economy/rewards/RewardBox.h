#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "core/table/rows/FreeBox.h"
#include "economy/rewards/OncePerStage.h"
#include "platform/object/Component.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The reward balloon of the in-stage screen: armed by chance on stages past 30 each time its object is shown, it
// waits a random delay of play, then drifts across the screen once offering one drawn row of the FreeBox table
// (gold, one booster or extra moves) for a rewarded advert.
class RewardBox : public platform::Component {
public:
    // The layout of the balloon, built under the object that carries this component.
    static constexpr const char* LayoutName = "UI_RewardBox";
    enum RewardType : int { Gold = FreeBox::GoldType, Booster = FreeBox::BoosterType, Moves = FreeBox::MovesType };
    // Texts of the offer (popup 45), of the gold notice (44) and of the no-advert notice (42).
    static constexpr int OfferTitleText = 279, OfferNoticeText = 280;
    static constexpr int GoldTitleText = 18, GoldNoticeText = 281;
    static constexpr int NoAdTitleText = 149, NoAdNoticeText = 150;
    // Stages above this index may arm the balloon.
    static constexpr int ArmAboveStage = 30;
    // The flight's ends lie this far right and left of the screen's centre, within this band of heights.
    static constexpr float SideX = 650.f, HeightBand = 200.f;
    // Seconds the booster highlight stays lit after a booster reward.
    static constexpr float HighlightSeconds = 2.f;

    platform::GameObject* m_RewardBoxObj = nullptr;
    platform::GameObject* m_ShaftObj = nullptr;
    int m_StartDelayTiemMin = 30, m_StartDelayTiemMax = 120;
    int m_StartDelayTiem = 30;
    int m_ExtensionDelayTiem = 3;
    float m_Time = 0;
    bool isPaly = false;
    int MaxCount = 1;
    int Count = 0;
    FreeBox m_CurrentReward;
    bool hasReward = false;
    std::array<platform::GameObject*, 3> ChshItemEffects{};
    platform::GameObject* Shine = nullptr;
    int Percentage = 7;
    int VisibleTime = 7;
    int CoolTimeMinite = 7;
    // Local seconds of the device clock at the last flight (0: none yet).
    int64_t LastShownTime = 0;

    // Builds the balloon's layout under `holder` and puts the balloon on it; null (with `error`) when the layout
    // does not load.
    static RewardBox* Build(platform::GameObject* holder, std::string* error = nullptr);

    // Arms the balloon (by chance, on stages past 30) or disarms it, draws the first delay and hides it.
    void Init();
    // Starts a flight offering a newly drawn reward.
    void PlayRewardBox(bool isMoveChoose);
    // Draws the reward by the rows' weights (rate1; rate2 when `isMoveChoose`); the last row when none is drawn.
    void ChooseCurrentReward(bool isMoveChoose);
    // A tap on the flying balloon: the offer opens and the balloon hides while its flight goes on.
    void OnRewardBoxClick();
    // OK of the offer: asks for the advert; its success grants the reward once in this stage play.
    void ShowAd();
    // Close of the offer.
    void Close();
    // Grants the reward on offer.
    void RewardResult();
    void GoldSetting(int rewardmoney);
    void CashItemEffectdisable();
    // Arms again once the cool-down since the last flight has passed.
    void ReStart();
    // Stops the flight and hides the balloon.
    void ResetTime();

    // The flight's tween target.
    const void* FlightTarget() const { return this; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    void StopFlight();
    void ShowBalloon(bool on);
    void ShowShine(bool on);
    OncePerStage grant;
    // The ticket of the offer now open.
    int offerTicket = -1;
};
