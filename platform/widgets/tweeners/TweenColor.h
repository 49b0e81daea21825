#pragma once
#include "platform/render/Color.h"
#include "platform/widgets/tweeners/UITweener.h"

namespace platform {

// Tweens the whole colour, alpha included, of the first colour-taking component of its object (sprite, label,
// widget). Without such a component it does nothing.
class TweenColor : public UITweener {
public:
    Color from = Color::white();
    Color to = Color::white();

protected:
    void OnUpdate(float t, bool isFinished) override;
};

}  // namespace platform
