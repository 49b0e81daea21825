#pragma once
#include <SDL.h>

#include <string>
#include <utility>

#include "XServer.h"
#include "platform/object/World.h"
#include "platform/render/sdl/SdlBackend.h"

// Starts the world in a real window (an X server is started when none is running). Empty on success, else why
// there is no window; `backend` then stays untouched.
inline std::string StartWindowWorld(platform::SdlBackend*& backend) {
    std::string why;
    if (!XServer::Ensure(&why)) return "no X server: " + why;
    auto created = platform::SdlBackend::Create({}, &why);
    if (!created) return "no window: " + why;
    backend = created.get();
    platform::World::Start(std::move(created));
    return {};
}

// Queues a left-button mouse event (press, release, or a motion with the button held) at a window pixel.
inline void PushMouse(SDL_Window* window, Uint32 type, SDL_Point p) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.windowID = SDL_GetWindowID(window);
        e.motion.x = p.x;
        e.motion.y = p.y;
        e.motion.state = SDL_BUTTON_LMASK;
    } else {
        e.button.windowID = SDL_GetWindowID(window);
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = p.x;
        e.button.y = p.y;
    }
    SDL_PushEvent(&e);
}
