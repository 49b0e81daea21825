/*
 * Runs delayed calls from a shared list, driven by the Update of a component that After creates
 * when there is none. Destroying that component empties the list, and the next After builds a new
 * one.
 */
#include "platform/sdk/SdkTimers.h"

#include <algorithm>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
struct Timer {
    double due = 0;
    // Breaks ties between equal due times, so calls run in the order they were queued.
    long order = 0;
    int frame = 0;
    std::function<void()> fn;
};
struct State {
    SdkTimers* runner = nullptr;
    std::vector<Timer> timers;
    long next = 0;
};
State& S() {
    static State s;
    return s;
}
}  // namespace

void SdkTimers::After(float seconds, std::function<void()> fn) {
    State& s = S();
    if (!s.runner) s.runner = GameObject::Create("SdkTimers")->AddComponent<SdkTimers>();
    s.timers.push_back({Time::timeAsDouble() + std::max(seconds, 0.f), s.next++, Time::frameCount(), std::move(fn)});
}

int SdkTimers::Count() { return static_cast<int>(S().timers.size()); }

void SdkTimers::Update() {
    State& s = S();
    const double now = Time::timeAsDouble();
    const int frame = Time::frameCount();
    // Calls due now, in the order of their time; calls they add wait for a later frame.
    std::vector<Timer> due;
    // The frame test holds back calls queued in this frame: one queued with 0 seconds in frame 10
    // is due at once but runs in frame 11 at the earliest.
    auto split = std::stable_partition(s.timers.begin(), s.timers.end(), [now, frame](const Timer& t) { return t.due > now || t.frame >= frame; });
    std::move(split, s.timers.end(), std::back_inserter(due));
    s.timers.erase(split, s.timers.end());
    std::sort(due.begin(), due.end(), [](const Timer& a, const Timer& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    // These calls have already left the shared list, so they may call After without disturbing
    // this loop.
    for (Timer& t : due) t.fn();
}

void SdkTimers::OnDestroy() {
    State& s = S();
    // Only the current runner may clear the list.
    if (s.runner != this) return;
    s.runner = nullptr;
    s.timers.clear();
}

}  // namespace platform
