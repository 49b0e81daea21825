/*
 * Keeps the app's pause state, its pause listeners and its full-screen flag in one function-local
 * static shared by the whole process. A reported pause change is only queued; Deliver later
 * applies the queue in order and calls the listeners, so they run inside the delivery and not
 * inside the report. The full-screen flag is stored at once and passed on if there is a backend.
 */
#include "platform/object/Application.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/object/StaticResets.h"
#include "platform/object/World.h"
#include "platform/render/Backend.h"

namespace platform {

namespace {
struct State {
    std::vector<std::pair<int, Application::PauseListener>> listeners;
    int nextId = 1;
    bool paused = false;        // as last delivered
    std::vector<bool> pending;  // changes reported, oldest first
    bool fullScreen = false;
};
State& S() {
    static State s;
    return s;
}
// Listeners belong to objects of the world being torn down; the screen mode stays.
[[maybe_unused]] const int reset = StaticResets::Register([] {
    // nextId is left counting, so an id handed out before the reset cannot match a listener added
    // after it.
    State& s = S();
    s.listeners.clear();
    s.pending.clear();
    s.paused = false;
});
}  // namespace

int Application::AddPauseListener(PauseListener listener) {
    State& s = S();
    s.listeners.emplace_back(s.nextId, std::move(listener));
    return s.nextId++;
}

void Application::RemovePauseListener(int id) {
    auto& l = S().listeners;
    std::erase_if(l, [id](const auto& entry) { return entry.first == id; });
}

void Application::InjectPause(bool paused) { S().pending.push_back(paused); }

bool Application::IsPaused() { return S().paused; }

void Application::Deliver() {
    State& s = S();
    // Taken out first, so a change reported by a listener waits for the next delivery. Reports of
    // true, true, false on a running app reach the listeners as true, then false.
    std::vector<bool> changes = std::move(s.pending);
    s.pending.clear();
    for (bool paused : changes) {
        if (paused == s.paused) continue;
        s.paused = paused;
        // A listener may remove itself or others while hearing the change.
        const auto listeners = s.listeners;
        for (const auto& [id, listener] : listeners) {
            const bool still = std::any_of(s.listeners.begin(), s.listeners.end(),
                                           [id = id](const auto& e) { return e.first == id; });
            if (still && listener) listener(paused);
        }
    }
}

void Application::SetFullScreen(bool on) {
    S().fullScreen = on;
    if (Backend* backend = World::GetBackend()) backend->SetFullScreen(on);
}

bool Application::IsFullScreen() { return S().fullScreen; }

}  // namespace platform
