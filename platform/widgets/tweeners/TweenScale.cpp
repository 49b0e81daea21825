/*
 * Blends the scale of each axis by the same eased factor.
 */
#include "platform/widgets/tweeners/TweenScale.h"

#include "platform/object/Transform.h"

namespace platform {

void TweenScale::OnUpdate(float t, bool /*isFinished*/) { transform()->SetLocalScale(from + (to - from) * t); }

}  // namespace platform
