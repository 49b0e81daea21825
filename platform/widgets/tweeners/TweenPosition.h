#pragma once
#include "platform/math/Vector3.h"
#include "platform/widgets/tweeners/UITweener.h"

namespace platform {

// Tweens the object's local position from `from` to `to`.
class TweenPosition : public UITweener {
public:
    Vector3 from;
    Vector3 to;

protected:
    void OnUpdate(float t, bool isFinished) override;
};

}  // namespace platform
