/*
 * Resolves a handle to its tween slot afresh on every call, so no node pointer is kept between
 * calls. When the lookup fails, queries answer false, zero or null, and controls and setters do
 * nothing. Plain settings are written straight into the node, while restarting, completing,
 * killing, retargeting and from-values go through the engine.
 */
#include "platform/tween/TweenHandle.h"

#include <algorithm>

#include "platform/tween/TweenEngine.h"

namespace platform {
namespace {

TweenNode* Live(const TweenHandle& h) { return TweenEngine::Get().Find(h); }

}  // namespace

bool TweenHandle::IsActive() const { return Live(*this) != nullptr; }

// The engine call takes a bare index, so the generation must be checked first; otherwise a stale
// handle could ask about a later tween in the same slot.
bool TweenHandle::IsPlaying() const { return Live(*this) && TweenEngine::Get().IsPlaying(index); }

// A tween that finished and was then killed also answers false, because its node is no longer
// found.
bool TweenHandle::IsComplete() const {
    const TweenNode* n = Live(*this);
    return n && n->completed;
}

float TweenHandle::Duration(bool includeLoops) const {
    const TweenNode* n = Live(*this);
    if (!n) return 0.f;
    return includeLoops ? TweenEngine::FullDuration(*n) : n->duration;
}

float TweenHandle::Elapsed() const {
    const TweenNode* n = Live(*this);
    return n ? n->position : 0.f;
}

int TweenHandle::CompletedLoops() const {
    const TweenNode* n = Live(*this);
    return n ? n->completedLoops : 0;
}

const void* TweenHandle::Target() const {
    const TweenNode* n = Live(*this);
    return n ? n->target : nullptr;
}

void TweenHandle::Pause() {
    // A negative parent marks a top-level tween; a nested one ignores the call.
    if (TweenNode* n = Live(*this); n && n->parent < 0) n->paused = true;
}

void TweenHandle::Play() {
    if (TweenNode* n = Live(*this); n && n->parent < 0) n->paused = false;
}

void TweenHandle::Restart() {
    if (Live(*this)) TweenEngine::Get().Restart(index);
}

void TweenHandle::Complete() {
    if (Live(*this)) TweenEngine::Get().Complete(index);
}

void TweenHandle::Kill(bool complete) {
    if (Live(*this)) TweenEngine::Get().Kill(index, complete);
}

void TweenHandle::ApplyEase(Ease ease, float overshoot, float period) {
    if (TweenNode* n = Live(*this)) {
        n->ease = ease;
        n->overshoot = overshoot;
        n->period = period;
    }
}

void TweenHandle::ApplyDelay(float seconds) {
    if (TweenNode* n = Live(*this)) n->delay = std::max(seconds, 0.f);
}

void TweenHandle::ApplyLoops(int loops, LoopType type) {
    if (TweenNode* n = Live(*this)) {
        // Any negative count becomes -1, and zero becomes one loop: -5 gives -1, 0 gives 1, 3
        // stays 3.
        n->loops = loops < 0 ? -1 : std::max(loops, 1);
        n->loopType = type;
    }
}

void TweenHandle::ApplyAutoKill(bool autoKill) {
    if (TweenNode* n = Live(*this)) n->autoKill = autoKill;
}

void TweenHandle::ApplyTarget(const void* target) {
    // Goes through the engine because it counts live slots per target; writing the field here
    // would leave those counts stale.
    if (TweenNode* n = Live(*this)) TweenEngine::Get().SetTarget(*n, target);
}

void TweenHandle::ApplyUnscaled(bool unscaled) {
    if (TweenNode* n = Live(*this)) n->unscaled = unscaled;
}

void TweenHandle::ApplyRelative(bool relative) {
    // Ignored once the tween has started or a from-value was applied.
    if (TweenNode* n = Live(*this); n && !n->started && !n->fromApplied) n->relative = relative;
}

void TweenHandle::ApplyFrom(bool relative) {
    if (Live(*this)) TweenEngine::Get().ApplyFrom(index, relative);
}

void TweenHandle::ApplySnapping(bool snapping) {
    if (TweenNode* n = Live(*this)) n->snapping = snapping;
}

// Each hook holds one callback, so a second call replaces the first.
void TweenHandle::ApplyCallback(Hook hook, TweenCallback callback) {
    TweenNode* n = Live(*this);
    if (!n) return;
    switch (hook) {
        case Hook::Start: n->onStart = std::move(callback); break;
        case Hook::Update: n->onUpdate = std::move(callback); break;
        case Hook::StepComplete: n->onStepComplete = std::move(callback); break;
        case Hook::Complete: n->onComplete = std::move(callback); break;
        case Hook::Kill: n->onKill = std::move(callback); break;
    }
}

}  // namespace platform
