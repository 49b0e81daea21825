#pragma once
#include "platform/object/Component.h"

// Keeps its object alive across scene loads; a second copy destroys itself when it comes up.
class IsDontDestroy : public platform::Component {
public:
    static inline IsDontDestroy* Instance = nullptr;

protected:
    void Awake() override;
    void OnDestroy() override;
};
