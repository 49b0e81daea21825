#pragma once
#include <span>

#include "platform/math/Vector3.h"
#include "platform/tween/TweenManager.h"

namespace platform {

class Transform;

// Tween shortcuts over a scene object's transform. The transform is the tween's target, so
// TweenManager::Kill(transform) stops them all; a tween whose object is destroyed kills itself at its next step
// without touching the object. Chain SetRelative() for moves and scales by an offset, From() to play in reverse.
class TransformTweens {
public:
    // World position.
    static Tween Move(Transform* t, const Vector3& to, float duration);
    static Tween MoveX(Transform* t, float to, float duration);
    static Tween MoveY(Transform* t, float to, float duration);
    static Tween MoveZ(Transform* t, float to, float duration);
    // Local position.
    static Tween LocalMove(Transform* t, const Vector3& to, float duration);
    static Tween LocalMoveX(Transform* t, float to, float duration);
    static Tween LocalMoveY(Transform* t, float to, float duration);
    static Tween LocalMoveZ(Transform* t, float to, float duration);
    // Local scale: uniform (all three axes to `to`), as a vector, or one axis.
    static Tween Scale(Transform* t, float to, float duration);
    static Tween Scale(Transform* t, const Vector3& to, float duration);
    static Tween ScaleX(Transform* t, float to, float duration);
    static Tween ScaleY(Transform* t, float to, float duration);
    static Tween ScaleZ(Transform* t, float to, float duration);
    // Rotation about the view axis in degrees, local or world; Beyond360 turns by exactly to - start.
    static Tween LocalRotateZ(Transform* t, float to, float duration, RotateMode mode = RotateMode::Fast);
    static Tween RotateZ(Transform* t, float to, float duration, RotateMode mode = RotateMode::Fast);
    // World or local position along a Catmull-Rom path from the current position through the waypoints.
    static Tween Path(Transform* t, std::span<const PathPoint> waypoints, float duration);
    static Tween LocalPath(Transform* t, std::span<const PathPoint> waypoints, float duration);
};

}  // namespace platform
