/*
 * Sets the alpha to a blend of both ends: 1 to 0 at 0.25 gives 0.75.
 */
#include "platform/widgets/tweeners/TweenAlpha.h"

#include "platform/render/Tintable.h"

namespace platform {

void TweenAlpha::OnUpdate(float t, bool /*isFinished*/) {
    if (Tintable* target = FindTintable()) target->SetTintColor(target->tintColor().WithAlpha(from + (to - from) * t));
}

}  // namespace platform
