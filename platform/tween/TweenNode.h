#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/TweenHandle.h"
#include "platform/tween/TweenManager.h"

namespace platform {

// One entry of a sequence's timeline: a nested tween or sequence, or a callback.
struct SequenceChild {
    static constexpr uint32_t CallbackEntry = UINT32_MAX;
    uint32_t index = CallbackEntry;
    uint32_t generation = 0;
    float start = 0.f;          // where the entry begins on the timeline (a nested tween's delay included)
    TweenCallback callback;
    bool fired = false;         // the callback has run in the current loop
};

// The path of a path tween: waypoints as given, and the spline built from the start value when it starts.
struct TweenPathData {
    std::vector<PathPoint> waypoints;
    std::vector<PathPoint> points;
    CatmullRomPath spline;
};

enum class TweenNodeState : uint8_t { Free, Alive, Dead };
enum class TweenValueMode : uint8_t { Plain, Rotation, Path };

// Pool slot of a tween or sequence (internal to the tween library). The fields an update reads come first.
struct TweenNode {
    uint32_t generation = 1;
    TweenNodeState state = TweenNodeState::Free;
    bool isSequence = false;
    bool started = false;
    bool completed = false;
    bool paused = false;
    bool unscaled = false;
    bool snapping = false;
    uint8_t components = 1;
    TweenValueMode mode = TweenValueMode::Plain;
    LoopType loopType = LoopType::Restart;
    Ease ease = Ease::OutQuad;
    int32_t parent = -1;               // owning sequence, -1 at top level
    float duration = 0.f;              // one loop (a sequence: its timeline length)
    float delay = 0.f;
    float delayElapsed = 0.f;
    float position = 0.f;              // over all loops, without the delay
    int loops = 1;                     // -1: endless
    int completedLoops = 0;
    float overshoot = 0.f;
    float period = 0.f;
    float start[4] = {0, 0, 0, 0};
    float change[4] = {0, 0, 0, 0};
    TweenManager::Setter setter;
    TweenCallback onUpdate;

    const void* target = nullptr;
    bool autoKill = true;
    bool relative = false;
    bool fromApplied = false;
    RotateMode rotateMode = RotateMode::Fast;
    float end[4] = {0, 0, 0, 0};
    TweenManager::Getter getter;
    TweenCallback onStart, onStepComplete, onComplete, onKill;

    std::unique_ptr<TweenPathData> path;

    std::vector<SequenceChild> children;   // sorted by start
    float lastStart = 0.f;                 // where the last added entry began (Join)
    float seqTime = 0.f;                   // last rendered timeline time
};

}  // namespace platform
