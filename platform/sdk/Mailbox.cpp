/*
 * Holds posted functions in one mutex-guarded queue until Pump runs them.
 */
#include "platform/sdk/Mailbox.h"

#include <mutex>
#include <utility>
#include <vector>

namespace platform {

namespace {
struct Queue {
    std::mutex lock;
    std::vector<std::function<void()>> waiting;
};
Queue& Q() {
    static Queue q;
    return q;
}
}  // namespace

void Mailbox::Post(std::function<void()> fn) {
    std::lock_guard guard(Q().lock);
    Q().waiting.push_back(std::move(fn));
}

void Mailbox::Pump() {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard guard(Q().lock);
        // Taking the whole batch lets the functions run without the lock, so they may call Post
        // themselves.
        batch.swap(Q().waiting);
    }
    for (auto& fn : batch)
        if (fn) fn();
}

int Mailbox::Count() {
    std::lock_guard guard(Q().lock);
    return static_cast<int>(Q().waiting.size());
}

void Mailbox::Clear() {
    // Declared before the guard so the functions are destroyed after the lock is released.
    std::vector<std::function<void()>> dropped;
    std::lock_guard guard(Q().lock);
    dropped.swap(Q().waiting);
}

}  // namespace platform
