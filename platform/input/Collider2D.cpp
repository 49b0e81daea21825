#include "platform/input/Collider2D.h"

#include <cmath>

#include "platform/object/GameObject.h"

namespace platform {

bool Collider2D::OverlapPoint(const Vector2& world) const {
    const Transform* t = transform();
    if (!t) return false;
    // Shrunk to nothing on an axis (a widget growing in from scale 0): it covers no point.
    const Vector3 s = t->lossyScale();
    if (s.x == 0 || s.y == 0) return false;
    const Vector3 local = t->InverseTransformPoint({world.x, world.y, t->position().z});
    const float dx = local.x - centerOffset.x;
    const float dy = local.y - centerOffset.y;
    if (kind == Shape::Circle) return dx * dx + dy * dy <= circleRadius * circleRadius;
    return std::fabs(dx) <= box.x * 0.5f && std::fabs(dy) <= box.y * 0.5f;
}

}  // namespace platform
