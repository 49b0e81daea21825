#pragma once
#include "platform/math/Vector3.h"
#include "platform/widgets/tweeners/UITweener.h"

namespace platform {

// Tweens the object's local scale from `from` to `to`.
class TweenScale : public UITweener {
public:
    Vector3 from = Vector3::one();
    Vector3 to = Vector3::one();

protected:
    void OnUpdate(float t, bool isFinished) override;
};

}  // namespace platform
