#include "tools/autoplay/AutoPlayScene.h"

#include <string>

#include "engine/StageScene.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/AutoPlayBatch.h"
#include "tools/autoplay/AutoScene.h"
#include "tools/autoplay/MatchManager_Auto.h"
#include "tools/autoplay/UI_AutoCover.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"

AutoPlayScene::Parts AutoPlayScene::Build(platform::Scene& scene) {
    // Shared counts set before the scene comes up win over the player's own settings.
    AutoPlayManager::LoopCount = AutoPlayBatch::Settings.runs;
    AutoPlayManager::PlayStage = AutoPlayBatch::Settings.stages;
    StageScene::RegisterTemplates();
    StageScene::Hooks hooks;
    hooks.driver = [](platform::GameObject* o) -> MatchManager* { return o->AddComponent<MatchManager_Auto>(); };
    // The instant steps, goal keeper and effect runner of the tester.
    const StageScene::Parts stage = StageScene::Build(scene, AutoScene::Substitutions(hooks));
    if (stage.game) stage.game->runStartUp = false;
    Parts parts;
    parts.driver = dynamic_cast<MatchManager_Auto*>(stage.driver);
    scene.BeginBuild();
    platform::GameObject::Create("AutoPlayManager")->AddComponent<AutoPlayManager>();
    parts.batch = platform::GameObject::Create("AutoPlayBatch")->AddComponent<AutoPlayBatch>();
    parts.batch->SetDriver(parts.driver);
    parts.batch->config = AutoPlayBatch::Settings;
    scene.EndBuild();
    // The overlay is an interface root of its own, drawn over the stage screen; it comes up after the player,
    // which it asks whether auto-play is on.
    std::string error;
    UI_AutoCover* cover = UI_AutoCover::Create(nullptr, &error);
    if (!cover) platform::Log::Error("the auto-play overlay does not load: " + error);
    if (parts.driver) parts.driver->AutoCover = cover;
    if (UI_ThreeMatch* screen = UI_ThreeMatch::Instance) screen->StartUI();
    return parts;
}
