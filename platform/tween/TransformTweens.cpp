/*
 * Builds tweens that read and write a transform through its accessors. The public methods pick an
 * accessor pair for one of four templates, for a whole vector, one axis, an angle or a path, which
 * wrap the pair in a getter and a setter for TweenManager. Both lambdas look the transform up
 * through Guarded at every call, so a destroyed object ends the tween instead of being touched.
 */
#include "platform/tween/TransformTweens.h"

#include "platform/object/GameObject.h"
#include "platform/object/ObjectRegistry.h"
#include "platform/object/Transform.h"

namespace platform {
namespace {

// A transform and the identity of its object: reads as gone once the object is destroyed. Small enough for the
// tween's function slots to hold without allocating.
struct Guarded {
    Transform* transform;
    ObjectId id;   // slot 0: a transform without an object, always there

    // The conditional covers the whole || test. The identity is checked before the pointer is
    // handed out, so a stale pointer is not dereferenced.
    Transform* Get() const { return id.slot == 0 || ObjectRegistry::Alive(id) ? transform : nullptr; }
};

Guarded Guard(Transform* t) {
    // A null t is accepted: Get then returns null on either branch, so reads give zero and a write
    // asks for the kill.
    const GameObject* owner = t ? t->gameObject() : nullptr;
    return {t, owner ? owner->Id() : ObjectId{}};
}

using ReadVector = Vector3 (Transform::*)() const;
using WriteVector = void (Transform::*)(const Vector3&);
using ReadAngle = float (Transform::*)() const;
using WriteAngle = void (Transform::*)(float);

// An axis other than 0 or 1 selects z.
float& Component(Vector3& v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

// Read and Write are template arguments, so the lambdas capture just the Guarded pair and stay
// small.
template <ReadVector Read, WriteVector Write>
Tween VectorTween(Transform* t, const Vector3& to, float duration) {
    const Guarded g = Guard(t);
    return TweenManager::To(
        [g] {
            Transform* x = g.Get();
            // The zero is never written to the object: the setter that follows finds it gone as
            // well and kills the tween.
            return x ? (x->*Read)() : Vector3{};
        },
        [g](const Vector3& v) {
            if (Transform* x = g.Get()) (x->*Write)(v);
            else TweenManager::KillApplying();
        },
        to, duration, t);
}

template <ReadVector Read, WriteVector Write, int Axis>
Tween AxisTween(Transform* t, float to, float duration) {
    const Guarded g = Guard(t);
    return TweenManager::To(
        [g] {
            Transform* x = g.Get();
            Vector3 v = x ? (x->*Read)() : Vector3{};
            return Component(v, Axis);
        },
        [g](float value) {
            Transform* x = g.Get();
            if (!x) {
                TweenManager::KillApplying();
                return;
            }
            // The other two axes are read afresh at each step, so a MoveX and a MoveY on one
            // transform can run together without undoing each other.
            Vector3 v = (x->*Read)();
            Component(v, Axis) = value;
            (x->*Write)(v);
        },
        to, duration, t);
}

// The angle is a plain float of degrees. The mode is only passed on here; the size of the turn is
// worked out when the tween starts, from the angle read then.
template <ReadAngle Read, WriteAngle Write>
Tween AngleTween(Transform* t, float to, float duration, RotateMode mode) {
    const Guarded g = Guard(t);
    return TweenManager::RotateZ(
        [g] {
            Transform* x = g.Get();
            return x ? (x->*Read)() : 0.f;
        },
        [g](float degrees) {
            if (Transform* x = g.Get()) (x->*Write)(degrees);
            else TweenManager::KillApplying();
        },
        to, duration, t, mode);
}

// The waypoints do not include the starting point: the getter supplies it when the tween starts,
// so the path leaves from wherever the transform is by then.
template <ReadVector Read, WriteVector Write>
Tween PathTween(Transform* t, std::span<const PathPoint> waypoints, float duration) {
    const Guarded g = Guard(t);
    return TweenManager::Path<Vector3>(
        [g] {
            Transform* x = g.Get();
            return x ? (x->*Read)() : Vector3{};
        },
        [g](const Vector3& v) {
            if (Transform* x = g.Get()) (x->*Write)(v);
            else TweenManager::KillApplying();
        },
        waypoints, duration, t);
}

}  // namespace

Tween TransformTweens::Move(Transform* t, const Vector3& to, float d) {
    return VectorTween<&Transform::position, &Transform::SetPosition>(t, to, d);
}
Tween TransformTweens::MoveX(Transform* t, float to, float d) {
    return AxisTween<&Transform::position, &Transform::SetPosition, 0>(t, to, d);
}
Tween TransformTweens::MoveY(Transform* t, float to, float d) {
    return AxisTween<&Transform::position, &Transform::SetPosition, 1>(t, to, d);
}
Tween TransformTweens::MoveZ(Transform* t, float to, float d) {
    return AxisTween<&Transform::position, &Transform::SetPosition, 2>(t, to, d);
}
Tween TransformTweens::LocalMove(Transform* t, const Vector3& to, float d) {
    return VectorTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, to, d);
}
Tween TransformTweens::LocalMoveX(Transform* t, float to, float d) {
    return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition, 0>(t, to, d);
}
Tween TransformTweens::LocalMoveY(Transform* t, float to, float d) {
    return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition, 1>(t, to, d);
}
Tween TransformTweens::LocalMoveZ(Transform* t, float to, float d) {
    return AxisTween<&Transform::localPosition, &Transform::SetLocalPosition, 2>(t, to, d);
}
// One vector tween for all three axes, so a single handle controls them: 2 becomes (2, 2, 2).
Tween TransformTweens::Scale(Transform* t, float to, float d) { return Scale(t, Vector3{to, to, to}, d); }
Tween TransformTweens::Scale(Transform* t, const Vector3& to, float d) {
    return VectorTween<&Transform::localScale, &Transform::SetLocalScale>(t, to, d);
}
Tween TransformTweens::ScaleX(Transform* t, float to, float d) {
    return AxisTween<&Transform::localScale, &Transform::SetLocalScale, 0>(t, to, d);
}
Tween TransformTweens::ScaleY(Transform* t, float to, float d) {
    return AxisTween<&Transform::localScale, &Transform::SetLocalScale, 1>(t, to, d);
}
Tween TransformTweens::ScaleZ(Transform* t, float to, float d) {
    return AxisTween<&Transform::localScale, &Transform::SetLocalScale, 2>(t, to, d);
}
Tween TransformTweens::LocalRotateZ(Transform* t, float to, float d, RotateMode mode) {
    return AngleTween<&Transform::localEulerZ, &Transform::SetLocalEulerZ>(t, to, d, mode);
}
Tween TransformTweens::RotateZ(Transform* t, float to, float d, RotateMode mode) {
    return AngleTween<&Transform::eulerZ, &Transform::SetEulerZ>(t, to, d, mode);
}
Tween TransformTweens::Path(Transform* t, std::span<const PathPoint> waypoints, float d) {
    return PathTween<&Transform::position, &Transform::SetPosition>(t, waypoints, d);
}
Tween TransformTweens::LocalPath(Transform* t, std::span<const PathPoint> waypoints, float d) {
    return PathTween<&Transform::localPosition, &Transform::SetLocalPosition>(t, waypoints, d);
}

}  // namespace platform
