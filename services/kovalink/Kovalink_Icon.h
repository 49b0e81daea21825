#pragma once
#include "platform/object/Component.h"

namespace platform {
class GameObject;
}

// One group of reward-point buttons (the world map's, the stage result's): the active and inactive button and
// the two markers (daily login done; service not usable).
class Kovalink_Icon : public platform::Component {
public:
    platform::GameObject* _ActiveButton = nullptr;
    platform::GameObject* _DeactiveButton = nullptr;
    platform::GameObject* _ActiveMaker = nullptr;
    platform::GameObject* _DeActiveMaker = nullptr;

    // The active button shown when on, the inactive one when off.
    void SetButtonState(bool on);
    void SetMakerState(bool on);
    void SetDeActiveMakerState(bool on);
    // Hides all four (they stay in the scene).
    void Destroy();
};
