#pragma once
#include "platform/tween/Tween.h"

namespace platform {

// A timeline of tweens, nested sequences, intervals and callbacks, played as one tween. A nested tween is driven
// by the sequence only (it no longer plays on its own); it starts, reading its start value, when the timeline
// reaches it. Callbacks of nested tweens and inserted callbacks fire as the timeline passes them going forward.
class Sequence : public TweenChain<Sequence> {
public:
    // Places the tween at the current end of the timeline.
    Sequence& Append(const TweenHandle& tween);
    // Places the tween where the previously added tween or callback starts (the start when none).
    Sequence& Join(const TweenHandle& tween);
    // Places the tween at `at` seconds from the start; the timeline grows to hold it.
    Sequence& Insert(float at, const TweenHandle& tween);
    // Adds an empty stretch at the end.
    Sequence& AppendInterval(float seconds);
    // Adds an empty stretch at the start, moving everything already placed later.
    Sequence& PrependInterval(float seconds);
    // Calls the function when the timeline reaches its current end.
    Sequence& AppendCallback(TweenCallback callback);
    // Calls the function when the timeline reaches `at` seconds.
    Sequence& InsertCallback(float at, TweenCallback callback);
};

}  // namespace platform
