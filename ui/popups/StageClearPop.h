#pragma once
#include <vector>

#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
}  // namespace platform
class StageClearCharacter;

// The stage-clear celebration (slot 16). Its clear animation's events bring the character down, show the clear text,
// fire the star effects and finally close the slot, which opens the stage result (or the special-mission chain).
class StageClearPop : public BackClickPop {
public:
    static constexpr int Slot = 16;
    // Times of the clear animation's events.
    static constexpr float DownAt = 0.05f, TextAt = 0.35f, EffectAt = 0.7f, CloseAt = 2.9f;
    static constexpr float EffectGap = 0.32f, EffectEnd = 0.4f, WhistleToBang = 0.4f;

    std::vector<platform::GameObject*> effectstar;
    platform::GameObject* stageclearcharacter = nullptr;
    platform::GameObject* EffectObject = nullptr;
    StageClearCharacter* character = nullptr;
    int effect_index = 0;

    void Init() override;
    void EffectStart();
    void EffectSoundPlay();
    void Bind(platform::UIBinder& b);

private:
    platform::Routine Co_EffectStart();
    platform::Routine Co_Firework();
};
