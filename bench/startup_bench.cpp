#include <benchmark/benchmark.h>

#include <ctime>

#include "app/Scenes.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/table/TableDataManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/render/Backend.h"
#include "platform/sdk/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/GameManager.h"
#include "ui/flow/UI_WorldMap.h"

namespace {

double CpuSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

// CPU time of a later launch from the main scene's load to the world map in front, headless. The device is
// offline, so no time query is waited for; the frames of the fixed 0.3 s pause are stepped and counted in (they
// only wait). Goal: at most 15 ms.
void BM_StartUpToWorldMap(benchmark::State& state) {
    platform::Log::SetQuiet(true);
    RegisterScenes(0);
    int frames = 0;
    for (auto _ : state) {
        platform::World::Start();
        platform::PlayerPrefs::DeleteAll();
        TableDataManager::ResetStatics();
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        platform::Device::SetOnline(false);
        const double start = CpuSeconds();
        platform::SceneManager::LoadScene("Threematch");
        frames = 0;
        do {
            platform::World::Step();
            ++frames;
        } while (!(GameManager::Instance() && GameManager::Instance()->isInit) && frames < 600);
        const double took = CpuSeconds() - start;
        const UI_WorldMap* map = UI_WorldMap::Instance();
        if (GameManager::Instance()->GetGameState() != GAMESTATE::WorldMap || !map ||
            !map->gameObject()->activeInHierarchy())
            state.SkipWithError("the start-up did not end on the world map");
        platform::World::Shutdown();
        platform::Templates::Clear();
        state.SetIterationTime(took);
    }
    state.counters["frames"] = frames;
}
BENCHMARK(BM_StartUpToWorldMap)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
