#pragma once
#include <functional>
#include <vector>

#include "platform/object/Component.h"
#include "platform/tween/Easing.h"

namespace platform {

class Tintable;

// Base of the interface toolkit's tweeners: a value played from `from` to `to` over `duration` seconds of game
// time, advanced by the tweener's own Update. A tweener plays while it is enabled: switching it on resumes the
// play where it stands, switching it off pauses it. The play's position is `tweenFactor` in [0, 1] (before the
// easing); playing forward moves it toward 1, in reverse toward 0.
class UITweener : public Component {
public:
    // Once stops at the end (and switches the tweener off); Loop starts over; PingPong turns back at each end.
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Forward = 1 };

    // Seconds for one play from one end to the other (0 or less: the end is reached on the first update).
    float duration = 1.f;
    // Seconds waited after a reset (or the first switch on) before the play moves.
    float delay = 0.f;
    Style style = Style::Once;
    Ease ease = Ease::Linear;
    // Called each time a Once play reaches its end (either end when playing in reverse), after the tweener has
    // switched itself off. A callback may restart the tweener.
    std::vector<std::function<void()>> onFinished;

    float tweenFactor() const { return static_cast<float>(factor); }
    Direction direction() const { return dir; }

    // Switches the tweener on and plays toward the end, or toward the start.
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Play(bool forward);
    // Back to the beginning of the play in the current direction (factor 0 forward, 1 in reverse), with the
    // delay to wait again; the start value is applied at once. Leaves the switch as it is.
    void ResetToBeginning();
    // Applies the value at factor (clamped to [0, 1], eased); isFinished tells a subclass the play has ended.
    void Sample(float factor, bool isFinished);

protected:
    void Update() override;
    // Applies the value at eased progress t (Back and Elastic easings may leave [0, 1]).
    virtual void OnUpdate(float t, bool isFinished) = 0;
    // The first component of this object that takes a colour, or null.
    Tintable* FindTintable() const;

private:
    // Moves the play by dt seconds and applies the value.
    void Advance(double dt);

    double factor = 0;
    double delayLeft = 0;
    bool waiting = true;   // the delay is still to be started by the next update
    Direction dir = Direction::Forward;
};

}  // namespace platform
