/*
 * Runs a state machine one step at a time: Advance takes the transitions that are due, moves the
 * play time, raises the events that move crossed, then tries the transitions again. Each change of
 * state goes through Enter, which sets the time and raises playCount; RaiseEvents compares that
 * count after each callback to notice that the callback switched state. Parameters of all four
 * kinds sit in one map as floats, so conditions compare plain numbers.
 */
#include "platform/anim/Animator.h"

#include <cmath>

#include "platform/log/Log.h"
#include "platform/time/Time.h"

namespace platform {

struct Animator::Parameter {
    int kind = 0;  // 0 bool, 1 int, 2 float, 3 trigger
    float value = 0.f;
    // Rebind puts this back into value; the setters leave it alone.
    float initial = 0.f;
};

struct Animator::Transition {
    std::string from;
    std::string to;
    std::vector<Condition> conditions;
    bool atEnd = false;
};

namespace {
constexpr int KindBool = 0, KindInt = 1, KindFloat = 2, KindTrigger = 3;
// Bounds the work of one step on a very short loop: at length 0.001 a step of 10 seconds spans
// 10000 plays, and events beyond the first 1001 are dropped.
constexpr long MaxPlaysPerStep = 1000;
}

// Defined here because Parameter and Transition are complete types only in this file, and the
// containers holding them need that.
Animator::Animator() = default;
Animator::~Animator() = default;

AnimatorState& Animator::AddState(const std::string& name, float length, bool loop) {
    if (AnimatorState* existing = FindState(name)) return *existing;
    // Held by pointer, so `current` and the references handed out stay valid when the vector
    // grows.
    states.push_back(std::make_unique<AnimatorState>(name, length, loop));
    // Only marks the entry; events at time 0 wait for the next Advance.
    if (!current) Enter(states.back().get(), 0.f);
    return *states.back();
}

AnimatorState* Animator::FindState(std::string_view name) {
    for (auto& s : states)
        if (s->Name() == name) return s.get();
    return nullptr;
}

void Animator::AddTransition(const std::string& from, const std::string& to, std::vector<Condition> conditions,
                             bool atEnd) {
    // The order of adding is the priority, since TryTransition takes the first match. Names are
    // not checked here, so a transition may be added before its states.
    transitions.push_back({from, to, std::move(conditions), atEnd});
}

Animator::Parameter& Animator::Param(const std::string& name, int kind) {
    auto it = params.find(name);
    // The kind counts only on creation: SetTrigger on a parameter declared as a bool leaves it a
    // bool, which no transition consumes. A parameter created this way has initial 0, so Rebind
    // resets it to 0 and not to the value first set.
    if (it == params.end()) it = params.emplace(name, Parameter{kind, 0.f, 0.f}).first;
    return it->second;
}

const Animator::Parameter* Animator::FindParam(std::string_view name) const {
    auto it = params.find(name);
    return it == params.end() ? nullptr : &it->second;
}

void Animator::AddBool(const std::string& name, bool value) {
    params[name] = Parameter{KindBool, value ? 1.f : 0.f, value ? 1.f : 0.f};
}
void Animator::AddInteger(const std::string& name, int value) {
    // A float holds whole numbers exactly only up to 16777216; 16777217 would read back as
    // 16777216.
    params[name] = Parameter{KindInt, static_cast<float>(value), static_cast<float>(value)};
}
void Animator::AddFloat(const std::string& name, float value) { params[name] = Parameter{KindFloat, value, value}; }
void Animator::AddTrigger(const std::string& name) { params[name] = Parameter{KindTrigger, 0.f, 0.f}; }

void Animator::SetBool(const std::string& name, bool value) { Param(name, KindBool).value = value ? 1.f : 0.f; }
bool Animator::GetBool(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p && p->value != 0.f;
}
void Animator::SetInteger(const std::string& name, int value) {
    Param(name, KindInt).value = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(const std::string& name, float value) { Param(name, KindFloat).value = value; }
float Animator::GetFloat(std::string_view name) const {
    const Parameter* p = FindParam(name);
    return p ? p->value : 0.f;
}
void Animator::SetTrigger(const std::string& name) { Param(name, KindTrigger).value = 1.f; }
void Animator::ResetTrigger(const std::string& name) { Param(name, KindTrigger).value = 0.f; }

void Animator::Play(std::string_view name, float normalizedTime) {
    AnimatorState* state = FindState(name);
    if (!state) {
        Log::Warning("Animator: no state \"" + std::string(name) + "\"");
        return;
    }
    // Starting a 2 second state at 0.5 sets the time to 1; events before 1 are skipped, one at
    // exactly 1 is still raised.
    Enter(state, normalizedTime * state->Length());
}

void Animator::Enter(AnimatorState* state, float t) {
    current = state;
    time = t;
    entered = true;
    // Counts re-entry of the same state too, which comparing `current` would miss.
    ++playCount;
}

Animator::StateInfo Animator::GetCurrentStateInfo(int) const {
    StateInfo info;
    if (!current) return info;
    info.name = current->Name();
    info.length = current->Length();
    info.loop = current->Loop();
    // The time is not wrapped, so a 2 second loop at 5 seconds gives 2.5. A state without length
    // reads 1, which also avoids dividing by zero.
    info.normalizedTime = current->Length() > 0.f ? time / current->Length() : 1.f;
    return info;
}

bool Animator::IsFinished() const {
    if (!current) return true;
    return !current->Loop() && time >= current->Length();
}

bool Animator::Holds(const Condition& c) const {
    const Parameter* p = FindParam(c.parameter);
    // An undeclared parameter counts as 0, so IfFalse holds for it, and so does Less with a
    // positive threshold.
    const float v = p ? p->value : 0.f;
    switch (c.test) {
        case Test::IfTrue:
        case Test::Trigger: return v != 0.f;
        case Test::IfFalse: return v == 0.f;
        case Test::Greater: return v > c.threshold;
        case Test::Less: return v < c.threshold;
        case Test::Equals: return v == c.threshold;
        case Test::NotEqual: return v != c.threshold;
    }
    return false;
}

bool Animator::TryTransition() {
    if (!current) return false;
    for (const Transition& t : transitions) {
        // A transition from any state skips the state it leads to, otherwise it would restart that
        // state on every try. One with a named source may lead back to itself.
        if (t.from.empty() ? t.to == current->Name() : t.from != current->Name()) continue;
        // For a looping state this stays satisfied after the first play, because its time keeps
        // growing.
        if (t.atEnd && time < current->Length()) continue;
        bool all = true;
        for (const Condition& c : t.conditions) all = all && Holds(c);
        if (!all) continue;
        AnimatorState* target = FindState(t.to);
        if (!target) continue;
        // Triggers are cleared only once the transition is certain to be taken; a failed condition
        // or unknown target leaves them set for a later try.
        for (const Condition& c : t.conditions) {
            auto it = params.find(c.parameter);
            if (it != params.end() && it->second.kind == KindTrigger) it->second.value = 0.f;
        }
        Enter(target, 0.f);
        return true;
    }
    return false;
}

// The window leaves out its start except right after an entry, so steps that meet at an event
// raise it once: with an event at 0.5, the step 0.4 to 0.5 raises it and 0.5 to 0.6 does not.
void Animator::RaiseEvents(float from, float to, bool inclusiveStart) {
    // Events are raised in time order; an event that changes the state ends this pass.
    const unsigned play = playCount;
    const float length = current->Length();
    auto inWindow = [&](float t, float a, float b, bool inclusive) { return (inclusive ? t >= a : t > a) && t <= b; };
    if (!current->Loop() || length <= 0.f) {
        for (const auto& e : current->Events()) {
            if (!inWindow(e.time, from, to, inclusiveStart)) continue;
            if (e.call) e.call();
            if (playCount != play) return;
        }
        return;
    }
    // Looping: walk each play the window touches.
    const auto copy = current->Events();
    // With length 2 and a step from 3.5 to 4.5, plays 1 and 2 are walked; an event at 0.25 falls
    // at 2.25 and 4.25, and only the second is raised.
    const long first = static_cast<long>(std::floor(from / length));
    const long last = std::min(static_cast<long>(std::floor(to / length)), first + MaxPlaysPerStep);
    for (long cycle = first; cycle <= last; ++cycle) {
        for (const auto& e : copy) {
            const float t = static_cast<float>(cycle) * length + e.time;
            if (!inWindow(t, from, to, inclusiveStart)) continue;
            if (e.call) e.call();
            if (playCount != play) return;
        }
    }
}

void Animator::Advance(float dt) {
    if (!current) return;
    // Transitions first (a parameter set since the last frame takes effect now), then play time.
    for (int guard = 0; guard < 8 && TryTransition(); ++guard) {}
    const float from = time;
    const bool inclusive = entered;
    // Cleared before the events run: a callback that calls Play sets it again, and clearing it
    // afterwards would lose the new state's events at its start.
    entered = false;
    float to = time + dt * speed;
    // A non-looping state stops exactly at its length, which is what IsFinished and atEnd test
    // for.
    if (!current->Loop()) to = std::min(to, current->Length());
    // Stored before the events run, so that the start time set by a callback's Play is not
    // overwritten.
    time = to;
    if (to > from || inclusive) RaiseEvents(from, to, inclusive);
    // Lets a state that just ended, or a parameter set by an event, act in the same step. The new
    // state starts at 0, so time past the end is not carried over. The limit of 8 keeps
    // transitions that lead round in a circle from looping forever.
    for (int guard = 0; guard < 8 && TryTransition(); ++guard) {}
}

void Animator::Rebind() {
    for (auto& [name, p] : params) p.value = p.initial;
    if (!states.empty()) Enter(states.front().get(), 0.f);
}

}  // namespace platform

namespace platform {

void Animator::Update() { Advance(Time::deltaTime()); }
void Animator::OnDisable() { Rebind(); }

}  // namespace platform
