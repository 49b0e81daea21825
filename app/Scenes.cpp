#include "app/Scenes.h"

#include "engine/StageScene.h"
#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/render/RenderGroup.h"
#include "ui/StagePlayer.h"
#include "ui/StageStatusText.h"
#include "ui/UI_ThreeMatch.h"

namespace {

// Wide enough to cover the view whatever the window's shape.
constexpr float ClickAreaSize = 100.f;

// The stage scene with the in-stage screen shown, the stage controls and their banner.
void BuildThreematch(platform::Scene& scene, int stage) {
    StageScene::RegisterTemplates();
    StageScene::Build(scene);
    scene.BeginBuild();
    platform::GameObject* controls = platform::GameObject::Create("StagePlayer");
    auto* clicks = controls->AddComponent<platform::Collider2D>();
    clicks->SetBox({ClickAreaSize, ClickAreaSize});
    clicks->SetGroup(platform::RenderGroup::Interface);
    auto* player = controls->AddComponent<StagePlayer>();
    player->StartStage = stage;
    platform::GameObject::Create("StageStatus")->AddComponent<StageStatusText>()->Player = player;
    scene.EndBuild();
    if (UI_ThreeMatch* screen = UI_ThreeMatch::Instance) screen->StartUI();
}

}  // namespace

void RegisterScenes(int stage) {
    // The other scenes' contents come with the game's screens.
    for (const char* name : {"logo", "Threematch_Auto", "EditorMode", "UserEditorMode"}) {
        platform::SceneManager::Register(name, [](platform::Scene&) {});
    }
    platform::SceneManager::Register("Threematch", [stage](platform::Scene& s) { BuildThreematch(s, stage); });
}
