/*
 * Blends the four channels separately: a red going from 0.2 to 0.6 is 0.4 at a factor of 0.5.
 */
#include "platform/widgets/tweeners/TweenColor.h"

#include "platform/render/Tintable.h"

namespace platform {

void TweenColor::OnUpdate(float t, bool /*isFinished*/) {
    Tintable* target = FindTintable();
    if (!target) return;
    target->SetTintColor({from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                          from.a + (to.a - from.a) * t});
}

}  // namespace platform
