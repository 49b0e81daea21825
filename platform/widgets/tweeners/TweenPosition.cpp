/*
 * Places the object on the straight line through both points by the eased factor.
 */
#include "platform/widgets/tweeners/TweenPosition.h"

#include "platform/object/Transform.h"

namespace platform {

void TweenPosition::OnUpdate(float t, bool /*isFinished*/) { transform()->SetLocalPosition(from + (to - from) * t); }

}  // namespace platform
