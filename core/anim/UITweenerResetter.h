#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class UITweener;
}

// Plays the interface tweeners of its object on demand and puts them (and, with usingDefault, the object's
// placement) back to their beginning when switched off.
class UITweenerResetter : public platform::Component {
public:
    bool usingDefault = true;

    // Plays every tweener forward, from its beginning when withReset is set.
    void Play(bool withReset);

protected:
    void Awake() override;
    void OnDisable() override;

private:
    platform::Vector3 defaultPosition;
    platform::Vector3 defaultScale;
    platform::Vector3 defaultRotation;
    std::vector<platform::Ref<platform::UITweener>> Tweeners;
};
