#include "platform/tween/TweenManager.h"

namespace platform {
void TweenManager::Update(float) {}
}  // namespace platform
