#pragma once
#include <cstdint>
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

// Starts one batch of the auto-play tester in this process, as `--scene Threematch_Auto --headless` does: `runs`
// runs of `stage` with `seed`, in a fresh world whose scene is loaded but not yet stepped.
inline void StartTesterBatch(int stage, int runs, uint32_t seed) {
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
    platform::PlayerPrefs::DeleteAll();
    platform::SceneManager::Register("Threematch_Auto", [](platform::Scene& s) { AutoPlayScene::Build(s); });
    AutoPlayBatchConfig config;
    config.stage = stage;
    config.runs = runs;
    config.seeds = {seed};
    config.quitWhenDone = true;
    AutoPlayBatch::Settings = config;
    AutoPlayManager::ResetStatics();
    AutoPlayBatch::ResetStatics();
    platform::World::Start(std::make_unique<platform::HeadlessBackend>());
    platform::SceneManager::LoadScene("Threematch_Auto");
}

// Steps the started batch until it asks to quit, then ends the world.
inline void FinishTesterBatch() {
    while (platform::World::Step()) {
    }
    platform::World::Shutdown();
}

// Plays one whole batch: start and finish.
inline void PlayTesterBatch(int stage, int runs, uint32_t seed) {
    StartTesterBatch(stage, runs, seed);
    FinishTesterBatch();
}
