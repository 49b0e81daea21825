#pragma once
#include <SDL.h>

#include <chrono>
#include <string>
#include <utility>

#include "XServer.h"
#include "platform/object/World.h"
#include "platform/render/sdl/SdlBackend.h"
#include "ui/GameManager.h"

// A weekday morning outside every hot-time window, so no timed reward popup covers the screens a test drives,
// whatever the hour the tests run at.
inline GameManager::UtcTime QuietHour() {
    using namespace std::chrono;
    return sys_days{year{2026} / June / 10} + hours{8};
}

// Starts the world in a real window (an X server is started when none is running), with the device clock pinned
// to QuietHour(). Empty on success, else why there is no window; `backend` then stays untouched.
inline std::string StartWindowWorld(platform::SdlBackend*& backend, const platform::SdlBackend::Options& options = {}) {
    GameManager::DeviceClock = [] { return QuietHour(); };
    std::string why;
    if (!XServer::Ensure(&why)) return "no X server: " + why;
    auto created = platform::SdlBackend::Create(options, &why);
    if (!created) return "no window: " + why;
    backend = created.get();
    platform::World::Start(std::move(created));
    return {};
}

// Queues a mouse event (press, release, or a motion with the button held) of one button, the left one unless told,
// at a window pixel.
inline void PushMouse(SDL_Window* window, Uint32 type, SDL_Point p, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = p.x;
        e.motion.y = p.y;
        e.motion.state = SDL_BUTTON(button);
    } else {
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = button;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = p.x;
        e.button.y = p.y;
    }
    SDL_PushEvent(&e);
}
