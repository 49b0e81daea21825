/*
 * Keeps delayed calls in one shared list and runs the due ones from RunDue. Finished or cancelled
 * calls are only marked by a null owner; Compact erases them later, when no calls are running.
 * Each owner also carries a count of its pending calls, which lets Cancel and IsPending return
 * early without a scan. Schedule and Drop must change that count together with the live total.
 */
#include "platform/time/InvokeScheduler.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

// Lets a call run up to 0.1 ms early, so that summed frame steps landing just below the due time
// don't cost an extra frame.
constexpr double kTimeTolerance = 1e-4;

struct Entry {
    Component* owner = nullptr;  // null once run or cancelled
    int readyFrame = 0;
    double due = 0;
    uint64_t order = 0;
    std::string name;
    std::function<void()> fn;
};

struct State {
    std::vector<Entry> entries;
    std::vector<size_t> due;  // reused every frame
    uint64_t nextOrder = 1;
    int live = 0;
    int dead = 0;
    bool running = false;
};

State& S() {
    static State state;
    return state;
}

void Drop(Entry& e) {
    // The owner's count is reached through e.owner, so it is lowered before the pointer is
    // cleared.
    --detail::SchedulerAccess::Invokes(e.owner);
    e.owner = nullptr;
    --S().live;
    ++S().dead;
}

void Compact() {
    State& s = S();
    // RunDue holds indices into entries, so erasing during its loop would make them point at other
    // calls.
    if (s.dead == 0 || s.running) return;
    std::erase_if(s.entries, [](const Entry& e) { return e.owner == nullptr; });
    s.dead = 0;
}

}  // namespace

void InvokeScheduler::Schedule(Component* owner, std::string_view name, std::function<void()> fn, float seconds) {
    if (!owner || !fn) return;
    GameObject* object = owner->gameObject();
    if (!object || !object->activeInHierarchy() || object->IsDestroying()) {
        Log::Warning("delayed call not scheduled: its object " +
                     (object ? "\"" + object->name() + "\" " : std::string()) + "is hidden or gone");
        return;
    }
    if (!name.empty()) Cancel(owner, name);
    State& s = S();
    Entry e;
    e.owner = owner;
    e.readyFrame = Time::frameCount() + 1;
    e.due = Time::timeAsDouble() + seconds - kTimeTolerance;
    e.order = s.nextOrder++;
    e.name = name;
    e.fn = std::move(fn);
    s.entries.push_back(std::move(e));
    ++detail::SchedulerAccess::Invokes(owner);
    ++s.live;
}

void InvokeScheduler::Cancel(Component* owner) {
    if (!owner || detail::SchedulerAccess::Invokes(owner) <= 0) return;
    for (Entry& e : S().entries) {
        if (e.owner == owner) {
            Drop(e);
            if (detail::SchedulerAccess::Invokes(owner) == 0) break;
        }
    }
    Compact();
}

void InvokeScheduler::Cancel(Component* owner, std::string_view name) {
    if (!owner || detail::SchedulerAccess::Invokes(owner) <= 0) return;
    for (Entry& e : S().entries) {
        if (e.owner == owner && e.name == name) Drop(e);
    }
    Compact();
}

bool InvokeScheduler::IsPending(const Component* owner) { return owner && detail::SchedulerAccess::Invokes(owner) > 0; }

bool InvokeScheduler::IsPending(const Component* owner, std::string_view name) {
    if (!owner || detail::SchedulerAccess::Invokes(owner) <= 0) return false;
    for (const Entry& e : S().entries) {
        if (e.owner == owner && e.name == name) return true;
    }
    return false;
}

void InvokeScheduler::RunDue() {
    State& s = S();
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    // Filled before any call runs, so calls scheduled from within fn wait for a later frame.
    s.due.clear();
    for (size_t i = 0; i < s.entries.size(); ++i) {
        const Entry& e = s.entries[i];
        if (e.owner && frame >= e.readyFrame && now >= e.due) s.due.push_back(i);
    }
    if (s.due.empty()) return;
    // Stable, so equal due times keep their order in the list, which is the order of scheduling.
    std::stable_sort(s.due.begin(), s.due.end(),
                     [&](size_t a, size_t b) { return s.entries[a].due < s.entries[b].due; });
    s.running = true;
    // Indices stay valid: entries are only appended while calls run, and compaction waits.
    for (size_t k = 0; k < s.due.size(); ++k) {
        Entry& e = s.entries[s.due[k]];
        if (!e.owner) continue;  // cancelled by an earlier call
        // The function is moved out and the entry dropped before the call, because fn may schedule
        // more calls and reallocate entries, leaving e dangling. Inside fn, its own entry no
        // longer counts as pending.
        std::function<void()> fn = std::move(e.fn);
        Drop(e);
        fn();
    }
    s.running = false;
    Compact();
}

int InvokeScheduler::Count() { return S().live; }

void InvokeScheduler::Clear() {
    State& s = S();
    s.entries.clear();
    s.due.clear();
    s.live = 0;
    s.dead = 0;
}

}  // namespace platform
