#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "engine/MatchManager.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "tools/autoplay/AutoScene.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {

using namespace platform;

constexpr int MissionPopSlot = 6;
// A run that has not ended after this many frames (10 minutes of play) is counted as stuck.
constexpr int MaxFrames = 60 * 60 * 10;

// One packaged stage played to its end on the instant twins by random legal moves, one run per iteration, each
// with its own seed; headless, one core. Stages: 4 (special-piece orders), 17 (food), 23 (jam on a field framed by
// gaps).
void BM_AutoPlayStageRun(benchmark::State& state) {
    const int stage = static_cast<int>(state.range(0));
    World::Start(std::make_unique<HeadlessBackend>());
    Settings::LoadFrom(TextAssets::PathOf(Settings::kAssetPath), "");
    PlayerPrefs::DeleteAll();
    const StageScene::Parts parts = AutoScene::Build(Scene::Current());
    World::Step();
    uint32_t seed = 1;
    int64_t frames = 0;
    int64_t stuck = 0;
    for (auto _ : state) {
        Random::SetSeed(seed++);
        parts.driver->StartGame(stage, 0);
        World::Step();
        if (auto* pop = parts.popups->SlotComponent<MissionPop>(MissionPopSlot)) pop->Close();
        int n = 0;
        while (parts.driver->m_MatchState != MatchState::GameClear && parts.driver->m_MatchState != MatchState::GameFail &&
               n < MaxFrames) {
            World::Step();
            ++n;
        }
        frames += n;
        if (n >= MaxFrames) ++stuck;
    }
    state.counters["runs_per_s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
    state.counters["frames_per_run"] =
        benchmark::Counter(static_cast<double>(frames) / static_cast<double>(state.iterations()));
    state.counters["stuck"] = benchmark::Counter(static_cast<double>(stuck));
    World::Shutdown();
}
BENCHMARK(BM_AutoPlayStageRun)->Arg(4)->Arg(17)->Arg(23)->Unit(benchmark::kMillisecond)->MinTime(3.0);

}  // namespace
