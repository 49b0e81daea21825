#pragma once
#include "economy/trucks/TruckPopBase.h"

// The truck a stage result won (slot 24): its title and picture, the basic layout for the first grade and the
// other layout for the rest, its bonus rows after a short star effect, and the buttons to the car port and OK.
class RewardtruckPop : public TruckPopBase {
public:
    static constexpr int Slot = 24;
    static constexpr int OkText = 10;
    static constexpr float EffectWait = 0.5f;
    static constexpr float FadeWait = 0.2f;

    int gradecnt = 0, icondisplaycnt = 0;
    bool tutorialstatus = false;
    platform::GameObject *fadebg = nullptr, *basictruck = nullptr, *othertruck = nullptr, *carportbtn = nullptr;
    platform::UILabel* oklabel = nullptr;

    void Bind(platform::UIBinder& b);
    void Init() override;
    // Shares in the car port; elsewhere goes to the car port and closes every popup.
    void buttonclick();
    // Goes to the car port from the stage result, which the car port's back button returns to.
    void carportmoveclick();
    void OnShareButton();
    void BackButtonClick() override { ChildClose(); }
    void foodtruckdisplayChk() { gradecnt = 0; }

private:
    platform::Routine CO_Effect();
    platform::Routine CO_Fade();
};
