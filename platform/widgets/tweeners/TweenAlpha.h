#pragma once
#include "platform/widgets/tweeners/UITweener.h"

namespace platform {

// Tweens the alpha of the first colour-taking component of its object (sprite, label, widget); the colour's
// other channels are left as they are. Without such a component it does nothing.
class TweenAlpha : public UITweener {
public:
    float from = 1.f;
    float to = 1.f;

protected:
    void OnUpdate(float t, bool isFinished) override;
};

}  // namespace platform
