// Runs per second of the auto-play tester: batches of a packaged mid-set stage played headless in this process.
// (The tester's own figure for many processes comes from running the game with --scene Threematch_Auto.)
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/object/SceneManager.h"
#include "platform/object/World.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/AutoPlayBatch.h"
#include "tools/autoplay/AutoPlayScene.h"

namespace {

constexpr int kMidSetStage = 25;

void BM_AutoPlayBatch(benchmark::State& state) {
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
    platform::PlayerPrefs::DeleteAll();
    platform::SceneManager::Register("Threematch_Auto", [](platform::Scene& s) { AutoPlayScene::Build(s); });
    const int runs = static_cast<int>(state.range(0));
    int64_t played = 0;
    uint32_t seed = 1;
    for (auto _ : state) {
        AutoPlayBatchConfig config;
        config.stage = kMidSetStage;
        config.runs = runs;
        config.seeds = {seed++};
        config.quitWhenDone = true;
        AutoPlayBatch::Settings = config;
        AutoPlayManager::ResetStatics();
        AutoPlayBatch::ResetStatics();
        platform::World::Start(std::make_unique<platform::HeadlessBackend>());
        platform::SceneManager::LoadScene("Threematch_Auto");
        while (platform::World::Step()) {
        }
        platform::World::Shutdown();
        played += runs;
    }
    state.counters["runs_per_s"] = benchmark::Counter(static_cast<double>(played), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_AutoPlayBatch)->Arg(20)->Unit(benchmark::kMillisecond)->Iterations(3);
