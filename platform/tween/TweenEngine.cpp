/*
 * Stores tweens and sequences in a pool of reusable slots and plays them. Create takes a slot and
 * lists it in active; Update moves the listed top-level nodes forward, and Goto carries a node
 * across loops and fires its hooks, while Render writes a value or plays a sequence's children
 * through Goto again. Kill marks a node dead and raises its generation, which turns old handles
 * stale. The slot is released later by Compact, which runs only while depth is 0, so a node stays
 * in place while updates or callbacks are using it.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/log/Log.h"

namespace platform {
namespace {

constexpr float Endless = std::numeric_limits<float>::infinity();

// fmod keeps the sign of its input, so d lies between -360 and 360 before it is folded. A turn
// from 350 to 10 degrees is -340, which becomes +20.
float ShortestTurn(float degrees) {
    float d = std::fmod(degrees, 360.f);
    if (d > 180.f) d -= 360.f;
    if (d < -180.f) d += 360.f;
    return d;
}

}  // namespace

TweenEngine& TweenEngine::Get() {
    static TweenEngine engine;
    return engine;
}

// ---- pool ----

void TweenEngine::EnsureReady() {
    if (ready) return;
    ready = true;
    Reserve(tweenCapacity + sequenceCapacity);
}

void TweenEngine::Reserve(int slots) {
    while (static_cast<int>(slotCount) < slots) {
        // Nodes are allocated in chunks of their own, so growing the pool moves none of them and
        // references held across callbacks stay valid.
        chunks.push_back(std::make_unique<TweenNode[]>(ChunkSize));
        const uint32_t first = slotCount;
        slotCount += ChunkSize;
        // Lowest slot first out of the free list.
        freeSlots.reserve(slotCount);
        for (uint32_t i = slotCount; i-- > first;) freeSlots.push_back(i);
    }
    active.reserve(slotCount);
    pendingRelease.reserve(slotCount);
}

void TweenEngine::SetCapacity(int tweens, int sequences) {
    tweenCapacity = std::max(tweens, 1);
    sequenceCapacity = std::max(sequences, 1);
    ready = true;
    Reserve(tweenCapacity + sequenceCapacity);
}

void TweenEngine::Grow(int& capacity, int live, const char* what) {
    // Called before the new node is counted: with a capacity of 200 and 200 live, the next Create
    // doubles it to 400.
    if (live < capacity) return;
    const int grown = capacity * 2;
    Log::Warning(std::string("Tween capacity for ") + what + " exceeded (" + std::to_string(capacity) +
                 "); growing to " + std::to_string(grown));
    capacity = grown;
    Reserve(tweenCapacity + sequenceCapacity);
}

uint32_t TweenEngine::TakeSlot() {
    // Dead nodes keep their slots until compaction, so that is tried before the pool grows. Inside
    // an update or callback it must wait, because active may be being walked by index.
    if (freeSlots.empty() && depth == 0) Compact();
    if (freeSlots.empty()) Reserve(static_cast<int>(slotCount + ChunkSize));
    const uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return index;
}

TweenHandle TweenEngine::Create(bool sequence, const void* target) {
    EnsureReady();
    if (sequence) {
        Grow(sequenceCapacity, liveSequences, "sequences");
        ++liveSequences;
    } else {
        Grow(tweenCapacity, liveTweens, "tweens");
        ++liveTweens;
    }
    const uint32_t index = TakeSlot();
    TweenNode& n = Node(index);
    const uint32_t generation = n.generation;
    n.state = TweenNodeState::Alive;
    n.isSequence = sequence;
    n.target = target;
    CountTarget(target, +1);
    n.ease = sequence ? Ease::Linear : Ease::OutQuad;
    active.push_back(index);
    TweenHandle h;
    h.index = index;
    h.generation = generation;
    return h;
}

// Resets the node but carries over the storage of its path and children, and the generation,
// without which a handle to the previous tween could match the next one in this slot.
void TweenEngine::Release(uint32_t index) {
    TweenNode& n = Node(index);
    std::unique_ptr<TweenPathData> path = std::move(n.path);
    std::vector<SequenceChild> children = std::move(n.children);
    children.clear();
    const uint32_t generation = n.generation;
    n = TweenNode{};
    n.generation = generation;
    if (path) {
        path->waypoints.clear();
        n.path = std::move(path);   // kept for the next path tween in this slot
    }
    n.children = std::move(children);   // keeps its storage
    freeSlots.push_back(index);
}

void TweenEngine::Compact() {
    if (!activeDirty) return;
    activeDirty = false;
    // Drops dead nodes and nested ones, which their sequence drives. This comes before the
    // release, which resets the state and parent tested here.
    std::erase_if(active, [this](uint32_t i) {
        const TweenNode& n = Node(i);
        return n.state != TweenNodeState::Alive || n.parent >= 0;
    });
    for (uint32_t i : pendingRelease) Release(i);
    pendingRelease.clear();
}

// A handle resolves while its index is in the pool, its generation matches and the node is alive;
// otherwise the answer is null.
TweenNode* TweenEngine::Find(uint32_t index, uint32_t generation) {
    if (index >= slotCount) return nullptr;
    TweenNode& n = Node(index);
    if (n.generation != generation || n.state != TweenNodeState::Alive) return nullptr;
    return &n;
}

TweenNode* TweenEngine::Find(const TweenHandle& h) { return Find(h.index, h.generation); }

bool TweenEngine::Alive(uint32_t index, uint32_t generation) { return Find(index, generation) != nullptr; }

// ---- timing ----

int TweenEngine::EffectiveLoops(const TweenNode& n) {
    // A zero-length loop must not count as endless, or the loop in Goto would never get past it.
    // An endless child plays once, which gives its sequence a finite length.
    if (n.duration <= 0.f) return 1;
    if (n.loops < 0) return n.parent >= 0 ? 1 : -1;
    return std::max(n.loops, 1);
}

float TweenEngine::FullDuration(const TweenNode& n) {
    const int loops = EffectiveLoops(n);
    if (loops < 0) return Endless;
    return n.duration * static_cast<float>(loops);
}

void TweenEngine::Update(float dt, float unscaledDt) {
    EnsureReady();
    ++depth;
    // Tweens created by callbacks during this update land beyond `count` and start on the next one.
    const size_t count = active.size();
    for (size_t i = 0; i < count; ++i) {
        const uint32_t index = active[i];
        TweenNode& n = Node(index);
        if (n.state != TweenNodeState::Alive || n.parent >= 0 || n.paused || n.completed) continue;
        float step = n.unscaled ? unscaledDt : dt;
        if (n.delayElapsed < n.delay) {
            n.delayElapsed += step;
            if (n.delayElapsed < n.delay) continue;
            // Time beyond the delay is not lost: with a delay of 1, 0.9 elapsed and a step of
            // 0.25, the tween starts 0.15 in.
            step = n.delayElapsed - n.delay;
            n.delayElapsed = n.delay;
        }
        step = std::max(step, 0.f);
        if (!n.isSequence && n.started) {
            // The common case: a running tween staying inside its current loop.
            const float loopStart = n.duration * static_cast<float>(n.completedLoops);
            const float next = n.position + step;
            // With a duration of 2, one completed loop and next at 2.75, t is 0.375. Reaching the
            // loop end exactly is left to Goto, which handles the loop change. A zero duration
            // fails this test too, so the division below is never by zero.
            if (next < loopStart + n.duration) {
                n.position = next;
                ApplyValue(index, n.completedLoops, (next - loopStart) / n.duration);
                if (n.onUpdate && n.state == TweenNodeState::Alive) Fire(index, &TweenNode::onUpdate);
                continue;
            }
        }
        Goto(index, std::min(n.position + step, FullDuration(n)), true);
    }
    --depth;
    if (depth == 0) Compact();
}

void TweenEngine::Fire(uint32_t index, TweenCallback TweenNode::*hook) {
    TweenNode& n = Node(index);
    if (!(n.*hook)) return;
    const uint32_t generation = n.generation;
    // Moved out while it runs, so the callback may replace itself or kill its tween.
    TweenCallback f = std::move(n.*hook);
    ++depth;
    f();
    --depth;
    // Put back only if the tween is still the same one and the callback did not install a
    // successor.
    if (n.generation == generation && !(n.*hook)) n.*hook = std::move(f);
}

// Runs once, at the first Goto, so the start value is the one the target has after the delay.
void TweenEngine::Startup(TweenNode& n) {
    if (n.isSequence) return;
    if (n.mode == TweenValueMode::Path) {
        float s[4] = {0, 0, 0, 0};
        if (n.getter) n.getter(s);
        std::copy(s, s + 4, n.start);
        TweenPathData& p = *n.path;
        const PathPoint origin{s[0], s[1], n.components >= 3 ? s[2] : 0.f};
        p.points.clear();
        p.points.push_back(origin);
        for (PathPoint w : p.waypoints) {
            if (n.components < 3) w.z = 0.f;
            // Relative waypoints are offsets from the origin, not from the waypoint before.
            if (n.relative) w = {w.x + origin.x, w.y + origin.y, w.z + origin.z};
            p.points.push_back(w);
        }
        p.spline.SetPoints(p.points);
        return;
    }
    // ApplyFrom has already fixed start and change; reading now would return the from value it
    // wrote.
    if (n.fromApplied) return;
    if (n.getter) n.getter(n.start);
    for (int c = 0; c < n.components; ++c) {
        n.change[c] = n.relative ? n.end[c] : n.end[c] - n.start[c];
    }
    if (n.mode == TweenValueMode::Rotation && !n.relative && n.rotateMode == RotateMode::Fast) {
        n.change[0] = ShortestTurn(n.change[0]);
    }
}

void TweenEngine::ApplyValue(uint32_t index, int loop, float t) {
    TweenNode& n = Node(index);
    if (n.loopType == LoopType::Yoyo && (loop & 1)) t = 1.f - t;
    const float e = Easing::Evaluate(n.ease, t, n.overshoot, n.period);
    float value[4];
    if (n.mode == TweenValueMode::Path) {
        // PointAtFraction clamps, so an easing that overshoots is held at the path's ends.
        // Incremental loops do not carry a path onward.
        const PathPoint p = n.path->spline.PointAtFraction(e);
        value[0] = p.x;
        value[1] = p.y;
        value[2] = p.z;
        value[3] = 0.f;
    } else {
        // Incremental loops add a whole change per finished loop: start 0, change 10, loop 2 at e
        // = 0.5 gives 25.
        const float base = n.loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.f;
        for (int c = 0; c < n.components; ++c) value[c] = n.start[c] + n.change[c] * (base + e);
    }
    if (n.snapping) {
        for (int c = 0; c < n.components; ++c) value[c] = std::round(value[c]);
    }
    if (!n.setter) return;
    // Saved and restored because a setter may cause another tween's setter to run; KillApplying
    // must hit the innermost one.
    const uint32_t outer = applying;
    applying = index;
    n.setter(value);
    applying = outer;
}

void TweenEngine::KillApplying() {
    if (applying != NoSlot) Kill(applying, false);
}

void TweenEngine::Render(uint32_t index, int loop, float local, bool fire) {
    TweenNode& n = Node(index);
    if (n.isSequence) {
        RenderSequence(index, loop, local, fire);
        return;
    }
    ApplyValue(index, loop, n.duration > 0.f ? local / n.duration : 1.f);
}

void TweenEngine::RenderSequence(uint32_t index, int loop, float local, bool fire) {
    TweenNode& s = Node(index);
    const uint32_t generation = s.generation;
    float t = s.duration > 0.f ? local / s.duration : 1.f;
    const bool backwards = s.loopType == LoopType::Yoyo && (loop & 1);
    if (backwards) t = 1.f - t;
    // The ease bends the timeline as a whole, so children see an eased time: 2 s into a 4 s InQuad
    // sequence they are at 1 s.
    const float time = (s.ease == Ease::Linear ? t : Easing::Evaluate(s.ease, t, s.overshoot, s.period)) * s.duration;
    const bool forward = time >= s.seqTime;
    s.seqTime = time;
    const bool fireChildren = fire && !backwards;
    const size_t count = s.children.size();
    for (size_t k = 0; k < count; ++k) {
        if (s.generation != generation || s.state != TweenNodeState::Alive) return;
        if (k >= s.children.size()) break;
        // Forward in timeline order; backwards in reverse, so earlier entries set the value last.
        const size_t i = forward ? k : s.children.size() - 1 - k;
        SequenceChild& c = s.children[i];
        if (c.index == SequenceChild::CallbackEntry) {
            // Once per pass: fired stays set until the sequence rewinds its children or a yoyo
            // loop ends.
            if (!c.fired && fireChildren && time >= c.start) {
                c.fired = true;
                TweenCallback f = c.callback;   // the entry may move if the callback adds to this sequence
                ++depth;
                if (f) f();
                --depth;
            }
            continue;
        }
        TweenNode* child = Find(c.index, c.generation);
        if (!child) continue;
        const float childLocal = time - c.start;
        // Entries start only when the timeline reaches them playing forward.
        if (!child->started && (childLocal < 0.f || !fire)) continue;
        // For an entry at 1 s lasting 2 s, time 4 gives 2 and time 0.5 gives 0, so a step that
        // jumps over a child still leaves it at its end.
        const float position = std::clamp(childLocal, 0.f, FullDuration(*child));
        // A child already at this position is left alone, so a finished one does not keep
        // overwriting a later tween of the same value.
        if (child->started && position == child->position) continue;
        Goto(c.index, position, fireChildren);
    }
}

// Walks from last to first so that, where several children change the same value, the earliest
// writes its start value last.
void TweenEngine::RewindChildren(uint32_t index) {
    TweenNode& s = Node(index);
    const uint32_t generation = s.generation;
    for (size_t k = s.children.size(); k-- > 0;) {
        if (s.generation != generation) return;
        SequenceChild& c = s.children[k];
        c.fired = false;
        if (c.index == SequenceChild::CallbackEntry) continue;
        TweenNode* child = Find(c.index, c.generation);
        if (child && child->started) GoBack(c.index, 0.f);
    }
    s.seqTime = 0.f;
}

// Moves to an earlier position without firing hooks. The loop is worked out from the position:
// with a duration of 2, position 5 lies in loop 2 with 1 s local.
void TweenEngine::GoBack(uint32_t index, float position) {
    TweenNode& n = Node(index);
    n.completed = false;
    int loop = 0;
    float local = 0.f;
    if (n.duration > 0.f) {
        const int loops = EffectiveLoops(n);
        loop = static_cast<int>(std::floor(position / n.duration));
        if (loops > 0) loop = std::min(loop, loops - 1);
        loop = std::max(loop, 0);
        local = position - n.duration * static_cast<float>(loop);
    }
    n.completedLoops = loop;
    n.position = position;
    if (n.isSequence) {
        RenderSequence(index, loop, local, false);
    } else {
        ApplyValue(index, loop, n.duration > 0.f ? local / n.duration : 0.f);
    }
}

void TweenEngine::Goto(uint32_t index, float position, bool fire) {
    TweenNode& n = Node(index);
    const uint32_t generation = n.generation;
    if (n.completed && position >= n.position) return;
    if (!n.started) {
        n.started = true;
        Startup(n);
        if (fire) {
            Fire(index, &TweenNode::onStart);
            // Hooks and setters can kill this node, so it is looked up again with the saved
            // generation before more work is done on it.
            if (!Alive(index, generation)) return;
        }
    }
    if (position < n.position) {
        GoBack(index, position);
        return;
    }
    const float loopLength = n.duration;
    const int loops = EffectiveLoops(n);
    position = std::min(position, FullDuration(n));
    bool done = false;
    // Plays each loop to its end before starting the next, so no end value or step hook is
    // skipped. With a duration of 1 and 3 loops, going from 0.5 to 2.25 renders the ends of loops
    // 0 and 1, fires onStepComplete twice, then renders loop 2 at 0.25.
    for (;;) {
        const int loop = n.completedLoops;
        if (loops >= 0 && loop >= loops) {
            done = true;
            break;
        }
        const float loopEnd = loopLength * static_cast<float>(loop + 1);
        if (position < loopEnd) {
            Render(index, loop, position - loopLength * static_cast<float>(loop), fire);
            if (!Alive(index, generation)) return;
            break;
        }
        Render(index, loop, loopLength, fire);
        if (!Alive(index, generation)) return;
        n.completedLoops = loop + 1;
        // The last loop leaves without its step hook, which fires further down so that onUpdate
        // comes before it.
        if (loops >= 0 && loop + 1 >= loops) {
            done = true;
            break;
        }
        n.position = loopEnd;
        if (n.isSequence) {
            // The next yoyo pass starts where this one ended, so the children stay put and only
            // their callbacks are rearmed; other loop types start again from 0.
            if (n.loopType == LoopType::Yoyo) {
                for (SequenceChild& c : n.children) c.fired = false;
            } else {
                RewindChildren(index);
                if (!Alive(index, generation)) return;
            }
        }
        if (fire) {
            Fire(index, &TweenNode::onStepComplete);
            if (!Alive(index, generation)) return;
        }
    }
    n.position = position;
    if (fire) {
        Fire(index, &TweenNode::onUpdate);
        if (!Alive(index, generation)) return;
    }
    if (!done) return;
    n.completed = true;
    if (fire) {
        Fire(index, &TweenNode::onStepComplete);
        if (!Alive(index, generation)) return;
        Fire(index, &TweenNode::onComplete);
        if (!Alive(index, generation)) return;
    }
    // A nested tween is kept after it completes, since its sequence may rewind and replay it.
    if (n.parent < 0 && n.autoKill) Kill(index, false);
}

// ---- controls ----

void TweenEngine::Kill(uint32_t index, bool complete) {
    TweenNode& n = Node(index);
    if (n.state != TweenNodeState::Alive) return;
    const uint32_t generation = n.generation;
    ++depth;
    if (complete && !n.completed) {
        if (n.parent >= 0) {
            if (n.loops < 0) n.loops = n.completedLoops + 1;
            Goto(index, FullDuration(n), true);
        } else {
            Complete(index);
        }
    }
    --depth;
    if (!Alive(index, generation)) return;   // auto-killed on completion
    // State, generation and counts change before this node's onKill runs, so the callback already
    // sees a stale handle and a repeated Kill returns early.
    n.state = TweenNodeState::Dead;
    CountTarget(n.target, -1);
    ++n.generation;
    pendingRelease.push_back(index);
    activeDirty = true;
    if (n.isSequence) --liveSequences;
    else --liveTweens;
    if (n.isSequence) {
        for (size_t i = 0; i < n.children.size(); ++i) {
            const SequenceChild& c = n.children[i];
            if (c.index != SequenceChild::CallbackEntry && Find(c.index, c.generation)) Kill(c.index, false);
        }
    }
    if (n.onKill) {
        TweenCallback f = std::move(n.onKill);
        ++depth;
        f();
        --depth;
    }
}

void TweenEngine::Complete(uint32_t index) {
    TweenNode& n = Node(index);
    if (n.state != TweenNodeState::Alive || n.completed || n.parent >= 0) return;
    ++depth;
    // An endless tween is cut to finish with its current loop: with 4 loops done, loops becomes 5.
    if (n.loops < 0 && n.duration > 0.f) n.loops = n.completedLoops + 1;
    n.delayElapsed = n.delay;
    Goto(index, FullDuration(n), true);
    --depth;
}

// The started flag stays set, so a replay reuses the start value read the first time and onStart
// does not fire again; the delay is waited out anew.
void TweenEngine::Restart(uint32_t index) {
    TweenNode& n = Node(index);
    if (n.state != TweenNodeState::Alive || n.parent >= 0) return;
    const uint32_t generation = n.generation;
    n.paused = false;
    n.delayElapsed = 0.f;
    ++depth;
    if (n.isSequence) RewindChildren(index);
    if (Alive(index, generation) && n.started) GoBack(index, 0.f);
    --depth;
    if (!Alive(index, generation)) return;
    n.completed = false;
    n.completedLoops = 0;
    n.position = 0.f;
}

// Swaps the roles: the given end becomes the start and the value read now becomes the end. With a
// current 10 and a given 4, start is 4 and change 6; relative, start is 14 and change -4.
void TweenEngine::ApplyFrom(uint32_t index, bool relative) {
    TweenNode& n = Node(index);
    if (n.isSequence || n.started || n.mode == TweenValueMode::Path) return;
    float current[4] = {0, 0, 0, 0};
    if (n.getter) n.getter(current);
    for (int c = 0; c < n.components; ++c) {
        n.start[c] = relative ? current[c] + n.end[c] : n.end[c];
        n.change[c] = current[c] - n.start[c];
    }
    if (n.mode == TweenValueMode::Rotation && n.rotateMode == RotateMode::Fast) {
        n.change[0] = ShortestTurn(n.change[0]);
    }
    n.fromApplied = true;
    if (n.setter) n.setter(n.start);
}

bool TweenEngine::IsPlaying(uint32_t index) {
    TweenNode* n = &Node(index);
    while (n->parent >= 0) n = &Node(static_cast<uint32_t>(n->parent));
    // Only the outermost sequence's flags count, and a node waiting out its delay also counts as
    // playing.
    return n->state == TweenNodeState::Alive && !n->paused && !n->completed;
}

// ---- sequences ----

void TweenEngine::Nest(const TweenHandle& sequence, const TweenHandle& child, float at) {
    TweenNode* s = Find(sequence);
    TweenNode* c = Find(child);
    if (!s || !c || !s->isSequence) return;
    bool cycle = sequence.index == child.index;
    // Climbs from the sequence through its parents; finding the child there would make it contain
    // itself.
    for (int32_t p = s->parent; p >= 0 && !cycle; p = Node(static_cast<uint32_t>(p)).parent) {
        cycle = static_cast<uint32_t>(p) == child.index;
    }
    if (c->parent >= 0 || cycle) {
        Log::Warning("A tween can belong to one sequence only, and never to itself; ignored");
        return;
    }
    at = std::max(at, 0.f);
    c->parent = static_cast<int32_t>(sequence.index);
    activeDirty = true;
    c->paused = false;
    SequenceChild entry;
    entry.index = child.index;
    entry.generation = child.generation;
    // Update never applies a nested node's delay, so it moves the entry instead: placed at 2 with
    // a delay of 0.5 and two loops of 1 s, it spans 2.5 to 4.5.
    entry.start = at + c->delay;
    const float end = entry.start + FullDuration(*c);
    // upper_bound puts an entry after those with an equal start, so ties keep the order in which
    // they were added.
    auto where = std::upper_bound(s->children.begin(), s->children.end(), entry.start,
                                  [](float t, const SequenceChild& e) { return t < e.start; });
    s->children.insert(where, std::move(entry));
    s->duration = std::max(s->duration, end);
    s->lastStart = at;
}

void TweenEngine::AddCallback(const TweenHandle& sequence, float at, TweenCallback callback) {
    TweenNode* s = Find(sequence);
    if (!s || !s->isSequence) return;
    at = std::max(at, 0.f);
    SequenceChild entry;
    entry.start = at;
    entry.callback = std::move(callback);
    auto where = std::upper_bound(s->children.begin(), s->children.end(), at,
                                  [](float t, const SequenceChild& e) { return t < e.start; });
    s->children.insert(where, std::move(entry));
    s->duration = std::max(s->duration, at);
    s->lastStart = at;
}

void TweenEngine::AddInterval(const TweenHandle& sequence, float seconds, bool atStart) {
    TweenNode* s = Find(sequence);
    if (!s || !s->isSequence || seconds <= 0.f) return;
    if (atStart) {
        // Shifting every entry by the same amount keeps the list sorted, and lastStart moves along
        // so that a later Join still lines up.
        for (SequenceChild& c : s->children) c.start += seconds;
        s->lastStart += seconds;
    }
    s->duration += seconds;
}

float TweenEngine::TimelineEnd(const TweenHandle& sequence) {
    TweenNode* s = Find(sequence);
    return s ? s->duration : 0.f;
}

float TweenEngine::LastStart(const TweenHandle& sequence) {
    TweenNode* s = Find(sequence);
    return s ? s->lastStart : 0.f;
}

// ---- by target ----

void TweenEngine::CollectLive(const void* target, bool anyTarget, bool topLevelOnly, std::vector<TweenHandle>& out) {
    // Visits a sequence before its children and takes itself as a parameter in order to recurse.
    // Children are reached through their parent, so nested nodes still listed in active are not
    // collected twice.
    auto visit = [&](auto& self, uint32_t index) -> void {
        TweenNode& n = Node(index);
        if (n.state != TweenNodeState::Alive) return;
        if (anyTarget || n.target == target) {
            TweenHandle h;
            h.index = index;
            h.generation = n.generation;
            out.push_back(h);
        }
        if (!n.isSequence || topLevelOnly) return;
        for (const SequenceChild& c : n.children) {
            if (c.index != SequenceChild::CallbackEntry && Find(c.index, c.generation)) self(self, c.index);
        }
    };
    for (size_t i = 0; i < active.size(); ++i) {
        const TweenNode& n = Node(active[i]);
        if (n.state == TweenNodeState::Alive && n.parent < 0) visit(visit, active[i]);
    }
}

// The lists are used as a stack, as a callback may start another target query; the caller gives
// its list back by lowering scratchInUse.
std::vector<TweenHandle>& TweenEngine::TakeScratch() {
    if (scratchInUse == scratch.size()) scratch.emplace_back().reserve(64);
    std::vector<TweenHandle>& list = scratch[scratchInUse++];
    list.clear();
    return list;
}

void TweenEngine::CountTarget(const void* target, int delta) {
    if (!target) return;
    auto it = liveByTarget.try_emplace(target, 0).first;
    it->second += delta;
    if (it->second <= 0) liveByTarget.erase(it);
}

void TweenEngine::SetTarget(TweenNode& n, const void* target) {
    if (n.state != TweenNodeState::Alive) return;
    CountTarget(n.target, -1);
    n.target = target;
    CountTarget(target, +1);
}

int TweenEngine::ForTarget(const void* target, bool anyTarget, bool topLevelOnly, Action action) {
    EnsureReady();
    if (!anyTarget && target && !liveByTarget.contains(target)) return 0;
    // Collected first: tweens that callbacks start during the action are left alone.
    std::vector<TweenHandle>& found = TakeScratch();
    CollectLive(target, anyTarget, topLevelOnly, found);
    int count = 0;
    ++depth;
    for (size_t i = 0; i < found.size(); ++i) {
        const TweenHandle h = found[i];
        // An earlier kill may have taken this one along, such as a child of a killed sequence; it
        // is then not counted.
        TweenNode* n = Find(h);
        if (!n) continue;
        switch (action) {
            case Action::Kill: Kill(h.index, false); break;
            case Action::KillCompleted: Kill(h.index, true); break;
            case Action::Complete:
                if (n->completed) continue;
                // A nested match is driven to its end and then killed, while its sequence plays
                // on.
                if (n->parent >= 0) Kill(h.index, true);
                else Complete(h.index);
                break;
        }
        ++count;
    }
    --depth;
    --scratchInUse;
    return count;
}

int TweenEngine::KillTarget(const void* target, bool complete) {
    return ForTarget(target, false, false, complete ? Action::KillCompleted : Action::Kill);
}

int TweenEngine::CompleteTarget(const void* target) { return ForTarget(target, false, false, Action::Complete); }

bool TweenEngine::IsTweening(const void* target) {
    if (target && !liveByTarget.contains(target)) return false;
    std::vector<TweenHandle>& found = TakeScratch();
    CollectLive(target, false, false, found);
    bool any = false;
    for (const TweenHandle& h : found) {
        // Nothing else runs between collecting and this test, so the handles still resolve. Paused
        // tweens count; finished ones kept alive do not.
        if (!Find(h)->completed) any = true;
    }
    --scratchInUse;
    return any;
}

int TweenEngine::KillAll(bool complete) {
    // The top level is enough, as a sequence kills its children; the result counts it as one.
    const int killed = ForTarget(nullptr, true, true, complete ? Action::KillCompleted : Action::Kill);
    if (depth == 0) Compact();
    return killed;
}

}  // namespace platform
