#include <benchmark/benchmark.h>

#include "bench/support/HiddenWindow.h"

#include <cstdlib>
#include <memory>
#include <string>

#include "app/Scenes.h"
#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/effects/LineEffect.h"
#include "engine/MatchManager.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/SceneRenderer.h"
#include "platform/render/sdl/SdlBackend.h"
#include "platform/store/PlayerPrefs.h"

namespace {

using namespace platform;

// Stage 1 in a hidden window during a busy cascade: every cell bursting, bombs, line beams, a bolt and the
// board's outline, a few frames in so the particles are in flight.
SdlBackend* StartBusyCascade(benchmark::State& state) {
    SdlBackend* b = StartHiddenWindowWorld(state);
    if (!b) return nullptr;
    PlayerPrefs::DeleteAll();
    RegisterScenes(1);
    SceneManager::LoadScene("Threematch");
    for (int i = 0; i < 5; ++i) World::Step();
    MatchManager* mm = MatchManager::Instance();
    EffectManager* fx = EffectManager::Instance;
    if (!mm || !fx) {
        state.SkipWithError("the stage scene did not come up");
        return nullptr;
    }
    int n = 0;
    for (::Board* cell : mm->m_ListBoard) {
        const Vector3 at = cell->GetBoardPos();
        fx->BrustEffect(at, static_cast<ColorType>(1 + n % 6));
        if (n % 9 == 4) {
            fx->BombEffect(at, static_cast<ColorType>(1 + n % 6));
            if (LineEffect* line = fx->GetLineEffect()) line->LineXEffect(at, ColorType::BLUE);
        }
        if (n % 20 == 0) fx->ItemChangeEffect(at);
        ++n;
    }
    fx->GetLightningEffect(mm->GetBoard(1, 1)->transform(), mm->GetBoard(7, 7)->transform(), 6.1f, 2.f, 0.5f);
    for (int i = 0; i < 6; ++i) World::Step();
    return b;
}

void BusyCascade(benchmark::State& state, bool present) {
    SdlBackend* b = StartBusyCascade(state);
    if (!b) {
        World::Shutdown();
        return;
    }
    for (auto _ : state) {
        b->Draw();
        if (present) {
            b->Present();
        } else {
            // Presented with the clock stopped: the renderer's queue starts each frame empty, as in the game.
            state.PauseTiming();
            b->Present();
            state.ResumeTiming();
        }
    }
    World::Shutdown();
    Templates::Clear();
}

// Building the frame's draw list alone (the scene walk and every effect's draw items).
void BM_BusyCascadeBuild(benchmark::State& state) {
    if (!StartBusyCascade(state)) {
        World::Shutdown();
        return;
    }
    SceneRenderer renderer;
    DrawList list;
    for (auto _ : state) {
        renderer.Build(list);
        benchmark::DoNotOptimize(list.passes.data());
    }
    size_t items = 0;
    for (const DrawPass& p : list.passes) items += p.items.size();
    state.counters["items"] = static_cast<double>(items);
    World::Shutdown();
    Templates::Clear();
}
BENCHMARK(BM_BusyCascadeBuild)->Unit(benchmark::kMicrosecond);

// Building the frame's draw list and submitting it to the renderer (the frame's CPU work for drawing).
void BM_BusyCascadeBuildAndSubmit(benchmark::State& state) { BusyCascade(state, false); }
// The same with the present (under Xvfb's software GL most of the time is spent here).
void BM_BusyCascadeBuildSubmitAndPresent(benchmark::State& state) { BusyCascade(state, true); }
BENCHMARK(BM_BusyCascadeBuildAndSubmit)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BusyCascadeBuildSubmitAndPresent)->Unit(benchmark::kMicrosecond);

}  // namespace
