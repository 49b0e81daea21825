/*
 * Holds one shared clock, advanced by BeginFrame and read through the getters. Totals are kept as
 * doubles so that small steps still add up accurately in long runs; the float getters round them.
 */
#include "platform/time/Time.h"

namespace platform {
namespace {
struct Clock {
    double time = 0;
    double unscaledTime = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
    float timeScale = 1;
    int frameCount = 0;
    FramePhase phase = FramePhase::Idle;
};
Clock& C() {
    static Clock clock;
    return clock;
}
}  // namespace

float Time::deltaTime() { return C().deltaTime; }
float Time::unscaledDeltaTime() { return C().unscaledDeltaTime; }
float Time::time() { return static_cast<float>(C().time); }
double Time::timeAsDouble() { return C().time; }
float Time::unscaledTime() { return static_cast<float>(C().unscaledTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(C().unscaledTime); }
int Time::frameCount() { return C().frameCount; }
float Time::timeScale() { return C().timeScale; }
// The new scale takes effect at the next BeginFrame; deltaTime of the current frame stays as it
// is. NaN also gives 0, as the comparison fails.
void Time::SetTimeScale(float scale) { C().timeScale = scale > 0 ? scale : 0; }
FramePhase Time::phase() { return C().phase; }

void Time::BeginFrame(float unscaledDelta) {
    Clock& c = C();
    if (unscaledDelta < 0) unscaledDelta = 0;
    ++c.frameCount;
    c.unscaledDeltaTime = unscaledDelta;
    // With a delta of 0.02 and a scale of 0.5, game time gains 0.01 and unscaled time 0.02.
    c.deltaTime = unscaledDelta * c.timeScale;
    c.unscaledTime += unscaledDelta;
    c.time += c.deltaTime;
}

void Time::SetPhase(FramePhase phase) { C().phase = phase; }

void Time::Reset() { C() = Clock{}; }

}  // namespace platform
