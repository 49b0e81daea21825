#pragma once
#include <cstdint>

namespace platform {

// Where the frame loop stands. Idle: between frames (set-up, tests between steps).
enum class FramePhase : uint8_t { Idle, Input, Update, Routines, DelayedCalls, Tweens, EndOfFrame, Cleanup, Draw };

}  // namespace platform
