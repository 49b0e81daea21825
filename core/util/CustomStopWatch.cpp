/*
 * Runs each named timer as a coroutine that finds its entry again by name and serial after every
 * wait, so a routine whose entry was stopped, removed or replaced ends without touching the newer
 * one. StartTimer clears the old entry, fills a new one and then starts the routine. The entries
 * and the serial counter are shared by all copies of the component.
 */
#include "core/util/CustomStopWatch.h"

#include "platform/object/Scene.h"
#include "platform/time/WaitFor.h"

namespace {
std::function<GAMESTATE()>& StateSource() {
    static std::function<GAMESTATE()> source;
    return source;
}
GAMESTATE CurrentState() { return StateSource() ? StateSource()() : GAMESTATE::Main; }

// The watch of that name when it is still the one the routine was started for and not stopped.
CustomStopWatch::Watch* Current(const std::string& name, uint64_t serial) {
    auto it = CustomStopWatch::Timer.find(name);
    if (it == CustomStopWatch::Timer.end() || it->second.serial != serial || !it->second.stopWatch) return nullptr;
    return &it->second;
}
}  // namespace

void CustomStopWatch::SetGameStateSource(std::function<GAMESTATE()> source) { StateSource() = std::move(source); }

void CustomStopWatch::Awake() {
    if (instance && instance != this) {
        SetEnabled(false);  // a second copy stays switched off
        return;
    }
    instance = this;
}

void CustomStopWatch::OnDestroy() {
    if (instance == this) instance = nullptr;
}

void CustomStopWatch::StartTimer(const std::string& _name, GAMESTATE _isState, float _time, float _delay,
                                 std::function<void()> _action, bool _isAlways) {
    StopRemoveTimer(_name);
    const uint64_t serial = nextSerial++;
    Watch& w = Timer[_name];
    w.timer = _time;
    w.isState = _isState;
    w.isAlways = _isAlways;
    w.action = std::move(_action);
    w.serial = serial;
    // Current() takes an empty handle for a stopped timer, so without this placeholder the first
    // pass would end at once.
    w.stopWatch = platform::RoutineHandle{~uint64_t{0}};  // marks it running while the routine's first pass runs
    const platform::RoutineHandle handle = StartCoroutine(Co_Timer(_name, serial, _delay));
    // The first pass may already have ended the timer on a state mismatch; storing the handle then
    // would mark a finished routine as running.
    if (Watch* still = Current(_name, serial)) still->stopWatch = handle;
}

void CustomStopWatch::StopTimer(std::string_view _name) {
    auto it = Timer.find(_name);
    if (it == Timer.end()) return;
    const platform::RoutineHandle handle = it->second.stopWatch;
    it->second.stopWatch = {};
    if (handle) StopCoroutine(handle);
}

void CustomStopWatch::StopRemoveTimer(std::string_view _name) {
    auto it = Timer.find(_name);
    if (it == Timer.end()) return;
    // StopTimer keeps the entry, so `it` is still valid for the erase.
    StopTimer(_name);
    Timer.erase(it);
}

// The name is taken by value because the routine lives on across waits, after the caller's string
// may be gone.
platform::Routine CustomStopWatch::Co_Timer(std::string name, uint64_t serial, float delay) {
    while (true) {
        Watch* w = Current(name, serial);
        if (!w) co_return;
        if (!w->isAlways && CurrentState() != w->isState) {
            w->stopWatch = {};  // stopped; the entry stays
            co_return;
        }
        // A state change during this wait still lets the coming action run; the next pass ends the
        // timer.
        co_await platform::WaitSeconds(delay);
        w = Current(name, serial);
        if (!w) co_return;
        // Adds the nominal delay, not measured time: from 0 with a delay of 0.5, two waits give
        // 1.0.
        w->timer += delay;
        if (w->action) {
            const std::function<void()> action = w->action;  // the action may replace or remove its own timer
            action();
        }
    }
}
