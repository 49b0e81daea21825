#pragma once
#include <functional>
#include <string_view>

namespace platform {

class Component;

// Delayed calls of components. A call runs on the first frame whose time is at least its delay after it was
// scheduled (never the frame it was scheduled in); calls due in the same frame run in order of their due time.
class InvokeScheduler {
public:
    // Schedules fn after `seconds` of game time. With a non-empty name, a pending call of the same owner and
    // name is cancelled first. Refused (warning) when the owner's object is hidden or being destroyed.
    static void Schedule(Component* owner, std::string_view name, std::function<void()> fn, float seconds);
    // Cancels every pending call of the owner.
    static void Cancel(Component* owner);
    // Cancels the owner's pending calls of that name.
    static void Cancel(Component* owner, std::string_view name);
    static bool IsPending(const Component* owner);
    static bool IsPending(const Component* owner, std::string_view name);
    // Frame step 4: runs the calls whose time has come.
    static void RunDue();
    // Number of pending calls.
    static int Count();
    // Drops every pending call (world teardown).
    static void Clear();
};

}  // namespace platform
