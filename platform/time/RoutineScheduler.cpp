#include "platform/time/RoutineScheduler.h"

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "platform/log/Log.h"
#include "platform/object/Component.h"
#include "platform/object/GameObject.h"
#include "platform/time/Time.h"

namespace platform {
namespace {

// A wait of t seconds may end this much early, so that sums of frame steps that round just below t still count.
constexpr double kTimeTolerance = 1e-4;
constexpr double kNoTime = -std::numeric_limits<double>::infinity();

// One started routine. The wait of its innermost running frame is summarised here so that a frame's scan
// touches only this array.
struct Entry {
    uint64_t id = 0;
    Routine::Handle root;
    Routine::Handle leaf;
    Component* owner = nullptr;
    int readyFrame = 0;
    double readyTime = kNoTime;
    WaitKind kind = WaitKind::None;
    bool running = false;
    bool stopRequested = false;
};

struct State {
    std::vector<Entry> entries;
    uint64_t nextId = 1;
    int live = 0;
    int dead = 0;
    bool endOfFrameWanted = false;
};

State& S() {
    static State state;
    return state;
}

void Summarise(Entry& e) {
    Routine::Handle h = e.root;
    for (;;) {
        auto& p = h.promise();
        if (p.wait.kind == WaitKind::Child && p.child && !p.child.promise().done) {
            h = p.child;
        } else {
            break;
        }
    }
    e.leaf = h;
    const Routine::Wait& w = h.promise().wait;
    e.kind = w.kind;
    e.readyTime = kNoTime;
    switch (w.kind) {
        case WaitKind::Frames:
            e.readyFrame = w.startFrame + w.frames;
            break;
        case WaitKind::Seconds:
            e.readyFrame = w.startFrame + 1;
            e.readyTime = w.until - kTimeTolerance;
            break;
        case WaitKind::EndOfFrame:
            e.readyFrame = w.endOfFrame;
            S().endOfFrameWanted = true;
            break;
        case WaitKind::Child:
            // The awaited child has ended: resume the frame after it did.
            e.readyFrame = h.promise().child.promise().endFrame + 1;
            break;
        case WaitKind::Until:
        case WaitKind::None:
            e.readyFrame = w.startFrame + 1;
            break;
    }
}

void DestroyFrame(Entry& e) {
    Routine::Handle root = e.root;
    e.root = {};
    e.leaf = {};
    ++S().dead;
    root.destroy();
}

void Release(Entry& e) {
    --detail::SchedulerAccess::Routines(e.owner);
    --S().live;
}

// Resumes entry i's innermost frame; afterwards the entry is summarised again, or removed when it ended.
void RunEntry(size_t i) {
    State& s = S();
    Routine::Handle leaf = s.entries[i].leaf;
    s.entries[i].running = true;
    {
        Routine::Wait& w = leaf.promise().wait;
        w.kind = WaitKind::None;
        w.startFrame = Time::frameCount();
        w.predicate = nullptr;
    }
    leaf.resume();
    Entry& e = s.entries[i];
    e.running = false;
    if (e.stopRequested) {
        DestroyFrame(e);
        return;
    }
    if (e.root.done()) {
        Release(e);
        DestroyFrame(e);
        return;
    }
    Summarise(e);
}

void StopEntry(size_t i) {
    Entry& e = S().entries[i];
    if (!e.root || e.stopRequested) return;
    Release(e);
    if (e.running) {
        e.stopRequested = true;
        return;
    }
    DestroyFrame(e);
}

long Find(uint64_t id) {
    auto& v = S().entries;
    auto it = std::lower_bound(v.begin(), v.end(), id, [](const Entry& e, uint64_t x) { return e.id < x; });
    if (it == v.end() || it->id != id) return -1;
    return it - v.begin();
}

void Compact() {
    State& s = S();
    if (s.dead == 0) return;
    std::erase_if(s.entries, [](const Entry& e) { return !e.root; });
    s.dead = 0;
}

}  // namespace

RoutineHandle RoutineScheduler::Start(Component* owner, Routine routine) {
    if (!routine) return {};
    GameObject* object = owner ? owner->gameObject() : nullptr;
    if (!object || !object->activeInHierarchy() || object->IsDestroying()) {
        Log::Warning("routine not started: its object " + (object ? "\"" + object->name() + "\" " : std::string()) +
                     "is hidden or gone");
        return {};
    }
    State& s = S();
    Entry e;
    e.id = s.nextId++;
    e.root = routine.Release();
    e.leaf = e.root;
    e.owner = owner;
    s.entries.push_back(e);
    ++detail::SchedulerAccess::Routines(owner);
    ++s.live;
    const uint64_t id = e.id;
    RunEntry(s.entries.size() - 1);
    // Most routines end within their first run; one that did and is still the last entry leaves no hole for the
    // next compaction to close.
    if (!s.entries.empty() && !s.entries.back().root && s.entries.back().id == id) {
        s.entries.pop_back();
        --s.dead;
    }
    return RoutineHandle{id};
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    const long i = Find(handle.id);
    if (i >= 0) StopEntry(static_cast<size_t>(i));
}

void RoutineScheduler::StopAll(Component* owner) {
    if (!owner || detail::SchedulerAccess::Routines(owner) <= 0) return;
    State& s = S();
    // An owner's routines are most often among the latest started: find where the first of them stands from the
    // back, then stop them in the order they were started, as a walk from the front would.
    size_t first = s.entries.size();
    for (int seen = 0, left = detail::SchedulerAccess::Routines(owner); first > 0 && seen < left;) {
        const Entry& e = s.entries[--first];
        if (e.owner == owner && e.root && !e.stopRequested) ++seen;
    }
    for (size_t i = first; i < s.entries.size() && detail::SchedulerAccess::Routines(owner) > 0; ++i) {
        if (s.entries[i].owner == owner) StopEntry(i);
    }
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) {
    if (!handle) return false;
    const long i = Find(handle.id);
    if (i < 0) return false;
    const Entry& e = S().entries[static_cast<size_t>(i)];
    return e.root && !e.stopRequested;
}

void RoutineScheduler::ResumeReady() {
    State& s = S();
    const int frame = Time::frameCount();
    const double now = Time::timeAsDouble();
    const size_t n = s.entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = s.entries[i];
        if (!e.root || e.running || e.kind == WaitKind::EndOfFrame) continue;
        if (frame < e.readyFrame || now < e.readyTime) continue;
        if (e.kind == WaitKind::Until) {
            e.running = true;
            const bool ready = !e.leaf.promise().wait.predicate || e.leaf.promise().wait.predicate();
            Entry& after = s.entries[i];
            after.running = false;
            if (after.stopRequested) {
                DestroyFrame(after);
                continue;
            }
            if (!ready) continue;
        }
        RunEntry(i);
    }
    Compact();
}

void RoutineScheduler::ResumeEndOfFrame() {
    State& s = S();
    if (!s.endOfFrameWanted) return;
    s.endOfFrameWanted = false;
    const int frame = Time::frameCount();
    const size_t n = s.entries.size();
    for (size_t i = 0; i < n; ++i) {
        Entry& e = s.entries[i];
        if (!e.root || e.running || e.kind != WaitKind::EndOfFrame) continue;
        if (frame < e.readyFrame) {
            s.endOfFrameWanted = true;
            continue;
        }
        RunEntry(i);
    }
    Compact();
}

int RoutineScheduler::Count() { return S().live; }

void RoutineScheduler::Clear() {
    State& s = S();
    for (size_t i = 0; i < s.entries.size(); ++i) {
        if (s.entries[i].root && !s.entries[i].running) DestroyFrame(s.entries[i]);
    }
    s.entries.clear();
    s.live = 0;
    s.dead = 0;
    s.endOfFrameWanted = false;
}

}  // namespace platform
