#pragma once
#include <array>

#include "platform/time/Routine.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UILabel;
}  // namespace platform

// The special-mission chain (slot 26): five stages in a row; the markers show the stages cleared so far and the next
// one blinks.
class SpecialMissionPop : public BackClickPop {
public:
    static constexpr int Slot = 26;
    static constexpr int Levels = 5;
    static constexpr float BlinkSeconds = 0.5f;
    platform::UILabel *titletxt = nullptr, *subtitletxt = nullptr, *buttontxt = nullptr;
    std::array<platform::GameObject*, Levels> missionlevel{};
    int tempcnt = 0;

    void Init() override;
    void PlayButtonClick();
    void ExitButtonClick();
    void BackButtonClick() override { ExitButtonClick(); }
    void Bind(platform::UIBinder& b);

private:
    platform::Routine Blink();
};
