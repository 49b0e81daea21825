#pragma once
#include "platform/time/Routine.h"
#include "platform/object/Component.h"

namespace platform {
class GameObject;
}

// The character of the stage-clear popup: comes down, shows the clear text and closes the popup, opening what
// follows a clear (the stage result, or in the special-mission chain its next popup).
class StageClearCharacter : public platform::Component {
public:
    static constexpr int ResultSlot = 18, SpecialMissionSlot = 26, MissionRewardSlot = 27;
    static constexpr int MissionLevels = 4;
    static constexpr float DropHeight = 320, DropSeconds = 0.3f;
    platform::GameObject* clear_ani = nullptr;
    void StageClearCharacter_Down();
    void StageClearTxt_Ani();
    void StageClear_Pop();

private:
    platform::Routine Co_ClearText();
};
