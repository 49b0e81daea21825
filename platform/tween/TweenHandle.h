#pragma once
#include <cstdint>
#include <functional>

#include "platform/tween/Easing.h"

namespace platform {

using TweenCallback = std::function<void()>;

// How a looping tween starts each new loop: from the start again, back and forth, or on from where it ended.
enum class LoopType { Restart, Yoyo, Incremental };

// A generation-checked reference to a tween or sequence owned by the TweenManager. Once the tween is killed the
// handle reads as gone: queries answer false or 0 and controls do nothing. Controls of a tween nested in a sequence
// are ignored (the sequence drives it), except Kill.
class TweenHandle {
public:
    TweenHandle() = default;

    // Not killed yet (a completed tween with auto-kill off stays active).
    bool IsActive() const;
    // Active, not paused and not complete (a nested tween: its outermost sequence is playing).
    bool IsPlaying() const;
    // Has played all its loops.
    bool IsComplete() const;
    // Length of one loop, or of all loops with includeLoops (infinity for endless loops); 0 when gone.
    float Duration(bool includeLoops = false) const;
    // Time played so far, over all loops, not counting the delay; 0 when gone.
    float Elapsed() const;
    // Loops played to their end so far.
    int CompletedLoops() const;
    // The identity used by TweenManager::Kill(target), IsTweening and Complete.
    const void* Target() const;

    void Pause();
    // Resumes a paused tween; does nothing to a complete one (use Restart).
    void Play();
    // Back to the start of the delay and playing; a started tween shows its start value at once.
    void Restart();
    // Jumps to the end (endless loops: the end of the current loop), firing the due callbacks; auto-kill applies.
    void Complete();
    // Removes the tween now; with complete it first jumps to the end (OnComplete fires). OnKill fires either way.
    void Kill(bool complete = false);

    bool operator==(const TweenHandle&) const = default;

protected:
    void ApplyEase(Ease ease, float overshoot, float period);
    void ApplyDelay(float seconds);
    void ApplyLoops(int loops, LoopType type);
    void ApplyAutoKill(bool autoKill);
    void ApplyTarget(const void* target);
    void ApplyUnscaled(bool unscaled);
    void ApplyRelative(bool relative);
    void ApplyFrom(bool relative);
    void ApplySnapping(bool snapping);
    enum class Hook { Start, Update, StepComplete, Complete, Kill };
    void ApplyCallback(Hook hook, TweenCallback callback);

    uint32_t index = UINT32_MAX;
    uint32_t generation = 0;

    friend class TweenEngine;
};

}  // namespace platform
