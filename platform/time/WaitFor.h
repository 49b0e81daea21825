#pragma once
#include <functional>
#include <utility>

#include "platform/time/Routine.h"

namespace platform {

// The awaitable waits of a routine; make them with the functions below and `co_await` them.
class WaitFor {
public:
    explicit WaitFor(Routine::Wait wait) : wait(std::move(wait)) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h);
    void await_resume() const noexcept {}

private:
    Routine::Wait wait;
};

// Resumes on the first frame whose time is at least `seconds` after the wait began; t ≤ 0 (or shorter than a
// frame) resumes on the next frame. Game time: scaled by Time::timeScale.
WaitFor WaitSeconds(float seconds);
// Resumes on the next frame.
WaitFor WaitFrame();
// Resumes n frames later (n ≤ 1: the next frame).
WaitFor WaitFrames(int n);
// Resumes on the first later frame on which pred() is true (tested once a frame, from the next frame on).
WaitFor WaitUntil(std::function<bool()> pred);
// Resumes at the end of this frame, after tweens; when the end of this frame has passed, at the end of the next.
WaitFor WaitEndOfFrame();

}  // namespace platform
