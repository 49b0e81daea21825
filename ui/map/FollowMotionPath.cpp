/*
 * Advances a fraction along a path in fixed steps and places and turns the object to match. Update
 * collects frame time and spends it in FixedStepOnce, which disables the component when it reports
 * the end.
 */
#include "ui/map/FollowMotionPath.h"

#include <cmath>
#include <numbers>

#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "ui/map/MotionPath.h"

void FollowMotionPath::Start() {
    uv = startPosition;
    if (!motionPath.Get()) SetEnabled(false);
}

void FollowMotionPath::Update() {
    pending += platform::Time::deltaTime();
    // A first frame of 0.05 s runs two steps and keeps 0.01 s for later. Checking enabled() stops
    // the catch-up once the end is passed.
    while (pending >= FixedStep && enabled()) {
        pending -= FixedStep;
        if (!FixedStepOnce()) SetEnabled(false);
    }
}

bool FollowMotionPath::FixedStepOnce() {
    const MotionPath* path = motionPath.Get();
    if (!path) return false;
    const float total = path->length();
    // Dividing by the length turns units into a fraction: speed 2 on a length of 10 adds 0.004 a
    // step.
    if (total > 0.f) uv += speed / total * FixedStep;
    bool goesOn = true;
    if (loop) {
        // Wraps both ways: -0.1 becomes 0.9 and 1.25 becomes 0.25.
        if (uv < 0.f) uv += 1.f;
        uv = std::fmod(uv, 1.f);
    } else if (uv > 1.f) {
        goesOn = false;
    }
    transform()->SetPosition(path->PointOnNormalizedPath(uv));
    platform::Vector3 facing = path->NormalOnNormalizedPath(uv);
    if (speed <= 0.f) facing = -facing;
    // A zero direction has no angle, so the last rotation stays.
    if (facing.x != 0.f || facing.y != 0.f)
        transform()->SetLocalEulerZ(std::atan2(facing.y, facing.x) * 180.f / std::numbers::pi_v<float>);
    return goesOn;
}
