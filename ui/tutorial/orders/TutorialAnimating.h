#pragma once
#include "ui/tutorial/orders/TutorialRecordOrder.h"

// How the frames play: back and forth, backward, looping, and the speed factor.
struct TutorialAnimatingInfo {
    bool isPingPong = false;
    bool isBackPlay = false;
    bool isLoopPlay = false;
    int Speed = 5;

    template <class Self, class F>
    static void JsonFields(Self& s, F&& f) {
        f("isPingPong", s.isPingPong);
        f("isBackPlay", s.isBackPlay);
        f("isLoopPlay", s.isLoopPlay);
        f("Speed", s.Speed);
    }
    bool operator==(const TutorialAnimatingInfo&) const = default;
};

// Plays the object's sprite frames: trunc(frames ÷ time) × Speed frames a second (twice that when ping-pong,
// played again halfway), negative and from the last frame when played backward.
class TutorialAnimating : public TutorialRecordOrder<TutorialAnimatingInfo> {
public:
    void Actor() override;
    void ResetOrder() override;
    const char* TypeName() const override { return "TutorialAnimating"; }
    // The frame rate a play uses.
    int FrameRate() const;

protected:
    void Capture() override;

private:
    bool startLoop = false;
};
