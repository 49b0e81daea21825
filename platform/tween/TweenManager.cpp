/*
 * Turns the public static calls into work on the single tween engine. Creation takes a live slot
 * from the engine, fills in its node and returns a typed handle to it; the rotation and path forms
 * first build a plain value tween, then switch its mode. Updates, capacity, counts and target
 * operations pass straight through.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/tween/TweenEngine.h"

namespace platform {
namespace {

// H must derive from TweenHandle; assigning the base part gives the typed handle the same index
// and generation, so both name one slot.
template <class H>
H As(const TweenHandle& h) {
    H out;
    static_cast<TweenHandle&>(out) = h;
    return out;
}

}  // namespace

// Passes dt twice, so tweens set to unscaled time advance by the same step as the others.
void TweenManager::Update(float dt) { TweenEngine::Get().Update(dt, dt); }

void TweenManager::Update(float dt, float unscaledDt) { TweenEngine::Get().Update(dt, unscaledDt); }

void TweenManager::SetTweensCapacity(int tweens, int sequences) { TweenEngine::Get().SetCapacity(tweens, sequences); }
int TweenManager::TweensCapacity() { return TweenEngine::Get().TweensCapacity(); }
int TweenManager::SequencesCapacity() { return TweenEngine::Get().SequencesCapacity(); }
int TweenManager::TweenCount() { return TweenEngine::Get().TweenCount(); }
int TweenManager::SequenceCount() { return TweenEngine::Get().SequenceCount(); }

Tween TweenManager::ToRaw(int components, Getter getter, Setter setter, const float* end, float duration,
                          const void* target) {
    TweenEngine& e = TweenEngine::Get();
    const TweenHandle h = e.Create(false, target);
    TweenNode& n = *e.Find(h);
    // Set before the copy below, which reads this many floats from end, so the caller must supply
    // that many; 0 is clamped to 1 and 6 to 4.
    n.components = static_cast<uint8_t>(std::clamp(components, 1, 4));
    n.getter = std::move(getter);
    n.setter = std::move(setter);
    std::copy(end, end + n.components, n.end);
    n.duration = std::max(duration, 0.f);
    return As<Tween>(h);
}

Tween TweenManager::RotateRaw(Getter getter, Setter setter, float end, float duration, const void* target,
                              RotateMode mode) {
    Tween t = ToRaw(1, std::move(getter), std::move(setter), &end, duration, target);
    TweenNode& n = *TweenEngine::Get().Find(t);
    // The mode can still change here because a new tween does not start until a later Update.
    n.mode = TweenValueMode::Rotation;
    n.rotateMode = mode;
    return t;
}

Tween TweenManager::PathRaw(int components, Getter getter, Setter setter, std::span<const PathPoint> waypoints,
                            float duration, const void* target) {
    // Gives ToRaw zeros to copy as the end value; the route itself comes from the waypoints.
    const float none[4] = {0, 0, 0, 0};
    Tween t = ToRaw(std::clamp(components, 2, 3), std::move(getter), std::move(setter), none, duration, target);
    TweenNode& n = *TweenEngine::Get().Find(t);
    n.mode = TweenValueMode::Path;
    // Path data already in the node is reused, and assign replaces its old waypoints with copies,
    // so the caller's span need only last for this call.
    if (!n.path) n.path = std::make_unique<TweenPathData>();
    n.path->waypoints.assign(waypoints.begin(), waypoints.end());
    return t;
}

Sequence TweenManager::CreateSequence(const void* target) {
    return As<Sequence>(TweenEngine::Get().Create(true, target));
}

int TweenManager::Kill(const void* target, bool complete) { return TweenEngine::Get().KillTarget(target, complete); }
int TweenManager::Complete(const void* target) { return TweenEngine::Get().CompleteTarget(target); }
bool TweenManager::IsTweening(const void* target) { return TweenEngine::Get().IsTweening(target); }
void TweenManager::KillApplying() { TweenEngine::Get().KillApplying(); }
int TweenManager::KillAll(bool complete) { return TweenEngine::Get().KillAll(complete); }

}  // namespace platform
