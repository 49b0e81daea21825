#pragma once
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "art/GameArt.h"
#include "platform/object/World.h"
#include "platform/render/sdl/SdlBackend.h"

// Starts the world on the SDL renderer of a hidden, unpaced window (SDL's dummy video driver when there is no
// display), drawing the game's art. On failure the benchmark is skipped with the reason and the answer is null.
inline platform::SdlBackend* StartHiddenWindowWorld(benchmark::State& state) {
    if (!std::getenv("DISPLAY")) setenv("SDL_VIDEODRIVER", "dummy", 0);
    art::GameArt::Install();
    platform::SdlBackend::Options options;
    options.hidden = true;
    options.pace = false;
    std::string why;
    auto backend = platform::SdlBackend::Create(options, &why);
    if (!backend) {
        state.SkipWithError(("no SDL window: " + why).c_str());
        return nullptr;
    }
    platform::SdlBackend* b = backend.get();
    platform::World::Start(std::move(backend));
    return b;
}
