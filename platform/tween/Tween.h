#pragma once
#include "platform/tween/TweenHandle.h"

namespace platform {

// The chainable options shared by tweens and sequences; each returns the handle for further calls.
template <class Self>
class TweenChain : public TweenHandle {
public:
    // Curve of progress over each loop (tweens default to OutQuad, sequences to Linear).
    Self& SetEase(Ease ease) { ApplyEase(ease, 0.f, 0.f); return Me(); }
    // Curve with its Back overshoot or Elastic amplitude and Elastic period (0 keeps a default).
    Self& SetEase(Ease ease, float overshoot, float period = 0.f) { ApplyEase(ease, overshoot, period); return Me(); }
    // Seconds to wait before starting; in a sequence the delay shifts the tween's place. Set it before nesting.
    Self& SetDelay(float seconds) { ApplyDelay(seconds); return Me(); }
    // Number of loops (-1: endless; 0 counts as 1). Endless loops in a sequence play once. Set before nesting.
    Self& SetLoops(int loops, LoopType type = LoopType::Restart) { ApplyLoops(loops, type); return Me(); }
    // With auto-kill (the default) a tween is killed when it completes; without, it stays and can be restarted.
    Self& SetAutoKill(bool autoKill) { ApplyAutoKill(autoKill); return Me(); }
    Self& SetTarget(const void* target) { ApplyTarget(target); return Me(); }
    // Advance with the unscaled frame time (not slowed by the game's time scale).
    Self& SetUpdate(bool unscaled) { ApplyUnscaled(unscaled); return Me(); }
    // Once, when the tween first starts after its delay.
    Self& OnStart(TweenCallback f) { ApplyCallback(Hook::Start, std::move(f)); return Me(); }
    // After every update that moves the tween (not while it waits out its delay).
    Self& OnUpdate(TweenCallback f) { ApplyCallback(Hook::Update, std::move(f)); return Me(); }
    // At the end of every loop, the last one included.
    Self& OnStepComplete(TweenCallback f) { ApplyCallback(Hook::StepComplete, std::move(f)); return Me(); }
    // When all loops have played.
    Self& OnComplete(TweenCallback f) { ApplyCallback(Hook::Complete, std::move(f)); return Me(); }
    // When the tween is killed, by hand, by target, by its sequence or by auto-kill.
    Self& OnKill(TweenCallback f) { ApplyCallback(Hook::Kill, std::move(f)); return Me(); }

private:
    Self& Me() { return static_cast<Self&>(*this); }
};

// A tween of one value between a start and an end.
class Tween : public TweenChain<Tween> {
public:
    // The end value is an offset from the value read when the tween starts.
    Tween& SetRelative(bool relative = true) { ApplyRelative(relative); return *this; }
    // Plays from the given value (an offset from the current one when relative) to the current value; the target
    // takes the from value at once.
    Tween& From(bool relative = false) { ApplyFrom(relative); return *this; }
    // Rounds every applied component to a whole number.
    Tween& SetSnapping(bool snapping = true) { ApplySnapping(snapping); return *this; }
};

}  // namespace platform
