/*
 * Produces each frame's delta, either a constant step or the measured time since the previous
 * tick.
 */
#include "platform/time/FrameClock.h"

#include <algorithm>

namespace platform {

FrameClock FrameClock::Fixed(float step) { return FrameClock(true, step > 0 ? step : kFixedStep, 0); }

FrameClock FrameClock::Real(float maxDelta) { return FrameClock(false, kFixedStep, maxDelta > 0 ? maxDelta : kMaxRealDelta); }

float FrameClock::Tick() {
    if (fixed) return step;
    const auto now = std::chrono::steady_clock::now();
    if (first) {
        first = false;
        last = now;
        return step;
    }
    const float delta = std::chrono::duration<float>(now - last).count();
    // Stored before the cap applies, so a 3 s stall yields one maxDelta and the rest is dropped.
    last = now;
    return std::clamp(delta, 0.f, maxDelta);
}

}  // namespace platform
