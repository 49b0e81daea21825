#pragma once
#include <functional>

namespace platform {

// The one place where the game's static per-stage flags are put back. Each class registers a reset once at
// start-up; all resets run when a scene is torn down and when a stage starts.
class StaticResets {
public:
    using Reset = std::function<void()>;
    // Adds a reset; returns an id for Unregister.
    static int Register(Reset reset);
    static void Unregister(int id);
    // Runs every reset in registration order.
    static void RunAll();
};

}  // namespace platform
