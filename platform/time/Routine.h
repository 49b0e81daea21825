#pragma once
#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <utility>

#include "platform/time/RoutineFrames.h"

namespace platform {

// What a suspended routine waits for.
enum class WaitKind : uint8_t { None, Frames, Seconds, Until, EndOfFrame, Child };

// A routine: a C++20 coroutine that waits and resumes on later frames. It does nothing until a component starts
// it (Component::StartCoroutine), then runs at once up to its first wait. Inside a routine, `co_await` a wait
// (WaitSeconds, WaitFrame, ...) or another routine; awaiting a routine runs it at once and resumes the awaiting
// one on the frame after it ends. Take parameters by value; coroutine lambdas must capture nothing.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    // The wait a routine is suspended in (set by the awaiters).
    struct Wait {
        WaitKind kind = WaitKind::None;
        int startFrame = 0;
        int frames = 0;       // Frames: frames to wait
        double until = 0;     // Seconds: clock time to reach
        int endOfFrame = 0;   // EndOfFrame: the frame at whose end it resumes
        std::function<bool()> predicate;  // Until
    };

    struct promise_type {
        Wait wait;
        Handle child;  // the routine being awaited (owned)
        bool done = false;
        int endFrame = 0;

        static void* operator new(std::size_t bytes) { return RoutineFrames::Allocate(bytes); }
        static void operator delete(void* frame, std::size_t bytes) noexcept { RoutineFrames::Release(frame, bytes); }

        Routine get_return_object() noexcept { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            void await_suspend(Handle h) noexcept;
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept;
        ~promise_type();
    };

    // Awaits a child routine: runs it at once; the parent resumes the frame after the child ends.
    struct ChildAwaiter {
        Handle child;
        Handle parent;
        bool await_ready() const noexcept { return false; }
        void await_suspend(Handle awaiting);
        void await_resume() noexcept;
    };

    Routine() = default;
    Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    explicit operator bool() const { return static_cast<bool>(handle); }
    // Hands the coroutine frame over to the caller (the scheduler).
    Handle Release() { return std::exchange(handle, {}); }
    ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{Release(), {}}; }

private:
    explicit Routine(Handle h) : handle(h) {}
    Handle handle;
};

// Identifies a started routine, for StopCoroutine. A default handle names no routine.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

}  // namespace platform
