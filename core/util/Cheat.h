#pragma once
#include "platform/object/Component.h"

// Developer switches of the scene. Off unless the setting "developer.showLeftMove" turns them on.
class Cheat : public platform::Component {
public:
    static inline Cheat* Instance = nullptr;
    // Bonus time shows the moves left in the stage label.
    bool ShowLeftMove = false;

protected:
    void Awake() override;
    void OnDestroy() override;
};
