#pragma once
#include "platform/time/FramePhase.h"

namespace platform {

// The game clock. Values change only when a frame begins, so deltaTime is the same everywhere within a frame.
// Headless the clock steps a fixed 1/60 s per frame; in a window it follows real time (deltas capped at 0.1 s).
class Time {
public:
    // Seconds of game time this frame (unscaled delta × timeScale).
    static float deltaTime();
    // Seconds of clock time this frame, ignoring timeScale.
    static float unscaledDeltaTime();
    // Game time since the world started, in seconds.
    static float time();
    static double timeAsDouble();
    // Clock time since the world started, ignoring timeScale.
    static float unscaledTime();
    // Clock time since start-up; it follows the frame clock, so it is simulated when headless.
    static float realtimeSinceStartup();
    // Number of the current frame; 0 before the first frame, 1 during the first.
    static int frameCount();
    static float timeScale();
    // Scales game time; negative values count as 0 (paused).
    static void SetTimeScale(float scale);
    static FramePhase phase();

    // Frame loop: begins the next frame with the clock's delta.
    static void BeginFrame(float unscaledDelta);
    static void SetPhase(FramePhase phase);
    // Back to time 0, frame 0, scale 1.
    static void Reset();
};

}  // namespace platform
