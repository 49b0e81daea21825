#pragma once
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
}  // namespace platform

// The pause menu of a stage (slot 17): the sound and music switches, replay (counted as a fail when few moves are
// left), quit to the map, and resume.
class PausePop : public BackClickPop {
public:
    static constexpr int Slot = 17;
    // A replay with this many moves left or fewer counts as a fail of the stage.
    static constexpr int ReplayFailMoves = 5;
    platform::GameObject *effect_off = nullptr, *effect_on = nullptr, *bgsound_off = nullptr, *bgsound_on = nullptr,
                         *replayCover = nullptr;

    void Init() override;
    void EffectSoundSetting();
    void BGSoundSetting();
    void moveToGameinfo();
    void QuitClick();
    void resumeClick();
    void BackButtonClick() override { resumeClick(); }
    void Bind(platform::UIBinder& b);
};
