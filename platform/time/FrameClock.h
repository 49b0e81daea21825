#pragma once
#include <chrono>

namespace platform {

// Source of frame deltas: fixed steps (headless: tests, auto-play) or real time capped per frame (a window).
class FrameClock {
public:
    static constexpr float kFixedStep = 1.f / 60.f;
    static constexpr float kMaxRealDelta = 0.1f;

    static FrameClock Fixed(float step = kFixedStep);
    static FrameClock Real(float maxDelta = kMaxRealDelta);

    // Seconds for the frame about to begin: the fixed step, or the real time since the previous tick capped at
    // the maximum (the first real tick counts one fixed step). Never sleeps.
    float Tick();
    bool IsFixed() const { return fixed; }

private:
    FrameClock(bool fixed, float step, float maxDelta) : fixed(fixed), step(step), maxDelta(maxDelta) {}
    bool fixed;
    float step;
    float maxDelta;
    bool first = true;
    std::chrono::steady_clock::time_point last;
};

}  // namespace platform
