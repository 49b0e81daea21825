#pragma once
#include <functional>
#include <span>
#include <utility>

#include "platform/tween/PathPoint.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenValue.h"

namespace platform {

// How a rotation tween reaches its end angle: by the shortest way round, or literally (beyond 360: turning from 0
// to 720 spins twice).
enum class RotateMode { Fast, Beyond360 };

// Owns every running tween and sequence. Tweens are created here, start on the next Update and advance once a
// frame. A tween created while tweens update (inside a callback) starts on the following Update. A zero-length
// tween completes on the next Update. Killing any tween from inside a callback is safe.
class TweenManager {
public:
    using Getter = std::function<void(float*)>;
    using Setter = std::function<void(const float*)>;

    // Advances every tween by dt seconds and runs their callbacks; called once a frame by the frame loop (step 5).
    static void Update(float dt);
    // The same, with the unscaled frame time for tweens set to SetUpdate(true).
    static void Update(float dt, float unscaledDt);

    // Room kept for this many live tweens and sequences (default 3000 and 1000). Going past either grows the room
    // and logs a warning.
    static void SetTweensCapacity(int tweens, int sequences);
    static int TweensCapacity();
    static int SequencesCapacity();
    // Live (not yet killed) tweens and sequences, nested ones included.
    static int TweenCount();
    static int SequenceCount();

    // Tweens the value read by `getter` and written by `setter` to `end` over `duration` seconds.
    template <class T, class G, class S>
    static Tween To(G getter, S setter, const T& end, float duration, const void* target = nullptr) {
        float e[4] = {0, 0, 0, 0};
        TweenValue<T>::Write(end, e);
        return ToRaw(TweenValue<T>::Size, Wrap<T>(std::move(getter)), WrapSet<T>(std::move(setter)), e, duration,
                     target);
    }
    // Tweens an angle in degrees (a Euler z rotation) to `end`; Fast takes the shortest way round (at most 180
    // degrees), Beyond360 turns by exactly end - start. Relative turns by `end`.
    template <class G, class S>
    static Tween RotateZ(G getter, S setter, float end, float duration, const void* target = nullptr,
                         RotateMode mode = RotateMode::Fast) {
        return RotateRaw(Wrap<float>(std::move(getter)), WrapSet<float>(std::move(setter)), end, duration, target,
                         mode);
    }
    // Moves a 2D or 3D point along a Catmull-Rom spline from its current value through `waypoints`, at an even
    // speed (by arc length). Relative waypoints are offsets from the start. 2D values ignore z.
    template <class T, class G, class S>
    static Tween Path(G getter, S setter, std::span<const PathPoint> waypoints, float duration,
                      const void* target = nullptr) {
        static_assert(TweenValue<T>::Size >= 2, "a path tweens a 2D or 3D point");
        return PathRaw(TweenValue<T>::Size, Wrap<T>(std::move(getter)), WrapSet<T>(std::move(setter)), waypoints,
                       duration, target);
    }
    // An empty sequence, ready for Append and friends; it starts on the next Update.
    static Sequence CreateSequence(const void* target = nullptr);

    // Kills every tween and sequence with this target, nested ones included; with complete they first jump to
    // their end. Returns how many were killed.
    static int Kill(const void* target, bool complete = false);
    // Jumps every tween with this target to its end (nested ones are completed and leave their sequence).
    static int Complete(const void* target);
    // True while a live, not yet complete tween or sequence has this target.
    static bool IsTweening(const void* target);
    // Kills everything (scene teardown); with complete everything first jumps to its end.
    static int KillAll(bool complete = false);

    // Called from inside a setter whose target no longer exists: kills the tween being applied (nothing else).
    static void KillApplying();

    // Untyped forms of the above: `components` floats (1 to 4) per value.
    static Tween ToRaw(int components, Getter getter, Setter setter, const float* end, float duration,
                       const void* target);
    static Tween RotateRaw(Getter getter, Setter setter, float end, float duration, const void* target,
                           RotateMode mode);
    static Tween PathRaw(int components, Getter getter, Setter setter, std::span<const PathPoint> waypoints,
                         float duration, const void* target);

private:
    template <class T, class G>
    static Getter Wrap(G getter) {
        return [getter = std::move(getter)](float* out) { TweenValue<T>::Write(static_cast<T>(getter()), out); };
    }
    template <class T, class S>
    static Setter WrapSet(S setter) {
        return [setter = std::move(setter)](const float* in) { setter(TweenValue<T>::Read(in)); };
    }
};

}  // namespace platform
