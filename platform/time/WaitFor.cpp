/*
 * Builds wait descriptions and stores them in the awaiting routine's promise. The factories hold
 * only relative values; await_suspend fixes them to the current frame and clock, so waiting counts
 * from the co_await and not from the factory call.
 */
#include "platform/time/WaitFor.h"

#include "platform/time/Time.h"

namespace platform {

void WaitFor::await_suspend(Routine::Handle h) {
    Routine::Wait& w = h.promise().wait;
    w = std::move(wait);
    w.startFrame = Time::frameCount();
    switch (w.kind) {
        case WaitKind::Seconds:
            // Until here the field held the delay: 2 s awaited at time 10 becomes 12.
            w.until += Time::timeAsDouble();
            break;
        case WaitKind::EndOfFrame: {
            const FramePhase p = Time::phase();
            // From the end-of-frame step on, this frame's number would name a moment already
            // reached, so frame 10 yields 11; during Update it stays 10.
            const bool endPassed = p == FramePhase::Idle || p == FramePhase::EndOfFrame ||
                                   p == FramePhase::Cleanup || p == FramePhase::Draw;
            w.endOfFrame = w.startFrame + (endPassed ? 1 : 0);
            break;
        }
        default:
            break;
    }
}

WaitFor WaitSeconds(float seconds) {
    Routine::Wait w;
    w.kind = WaitKind::Seconds;
    w.until = seconds;
    return WaitFor(std::move(w));
}

WaitFor WaitFrame() { return WaitFrames(1); }

WaitFor WaitFrames(int n) {
    Routine::Wait w;
    w.kind = WaitKind::Frames;
    w.frames = n < 1 ? 1 : n;
    return WaitFor(std::move(w));
}

WaitFor WaitUntil(std::function<bool()> pred) {
    Routine::Wait w;
    w.kind = WaitKind::Until;
    w.predicate = std::move(pred);
    return WaitFor(std::move(w));
}

WaitFor WaitEndOfFrame() {
    Routine::Wait w;
    w.kind = WaitKind::EndOfFrame;
    return WaitFor(std::move(w));
}

}  // namespace platform
