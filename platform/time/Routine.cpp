/*
 * Links awaited routines into a chain: the parent's promise owns the child's frame, and the child
 * runs inside the parent's suspension until its first wait. A child that ends stays suspended with
 * done and endFrame set; its frame is destroyed when the parent resumes or is itself destroyed.
 */
#include "platform/time/Routine.h"

#include <exception>
#include <string>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace platform {

void Routine::promise_type::FinalAwaiter::await_suspend(Handle h) noexcept {
    h.promise().done = true;
    h.promise().endFrame = Time::frameCount();
}

void Routine::promise_type::unhandled_exception() noexcept {
    try {
        // Rethrown only to read its type; the routine then ends as if finished normally, so an
        // awaiting parent still continues.
        throw;
    } catch (const std::exception& e) {
        Log::Error(std::string("routine stopped by an exception: ") + e.what());
    } catch (...) {
        Log::Error("routine stopped by an exception");
    }
}

Routine::promise_type::~promise_type() {
    if (child) child.destroy();
}

void Routine::ChildAwaiter::await_suspend(Handle awaiting) {
    parent = awaiting;
    promise_type& p = awaiting.promise();
    p.wait = Wait{};
    p.wait.startFrame = Time::frameCount();
    if (!child) {
        // Nothing to run: behaves like a child that ended at once.
        p.wait.kind = WaitKind::Frames;
        p.wait.frames = 1;
        return;
    }
    p.wait.kind = WaitKind::Child;
    p.child = child;
    child.resume();
}

void Routine::ChildAwaiter::await_resume() noexcept {
    if (!parent) return;
    promise_type& p = parent.promise();
    if (p.child) {
        p.child.destroy();
        // Cleared after destroying, or the promise's destructor would destroy the same frame
        // again.
        p.child = {};
    }
    child = {};
}

Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle) handle.destroy();
        handle = std::exchange(other.handle, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle) handle.destroy();
}

}  // namespace platform
