#include "app/Scenes.h"

#include <algorithm>

#include "app/StartUpScreens.h"
#include "economy/ads/AdProviders.h"
#include "art/GameArt.h"
#include "engine/StageScene.h"
#include "platform/input/Collider2D.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/render/RenderGroup.h"
#include "platform/widgets/UILayout.h"
#include "services/tcp/NetworkManager.h"
#include "services/tcp/TcpChatManager.h"
#include "tools/autoplay/AutoPlayScene.h"
#include "tools/editor/BackUserEditor.h"
#include "tools/editor/EditorPlay.h"
#include "tools/editor/EditorScene.h"
#include "tools/editor/EditorStatusRow.h"
#include "tools/tutorial/TutorialEditorScene.h"
#include "ui/GameManager.h"
#include "ui/GameServiceScreens.h"
#include "ui/StagePlayer.h"
#include "ui/StageStatusText.h"
#include "ui/TutorialManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/tutorial/TutorialSetUp.h"

namespace {

// Wide enough to cover the view whatever the window's shape.
constexpr float ClickAreaSize = 100.f;

// The stage scene with the stage controls and status text; with stage 0 the game's start-up runs (title, then
// stage 1 or the world map), otherwise the chosen stage is played at once.
void BuildThreematch(platform::Scene& scene, int stage) {
    StageScene::RegisterTemplates();
    StageScene::Hooks hooks;
    hooks.adverts = AdProviders::Install;
    const StageScene::Parts parts = StageScene::Build(scene, hooks);
    if (parts.game) parts.game->runStartUp = stage == 0;
    scene.BeginBuild();
    platform::GameObject* controls = platform::GameObject::Create("StagePlayer");
    auto* clicks = controls->AddComponent<platform::Collider2D>();
    clicks->SetBox({ClickAreaSize, ClickAreaSize});
    clicks->SetGroup(platform::RenderGroup::Interface);
    auto* player = controls->AddComponent<StagePlayer>();
    player->StartStage = stage;
    // The status text belongs to the stage screen and hides with it.
    platform::Transform* statusParent = stage > 0 || !parts.screen ? nullptr : parts.screen->gameObject()->transform();
    platform::GameObject::Create("StageStatus", statusParent)->AddComponent<StageStatusText>()->Player = player;
    if (stage == 0) StartUpScreens::BuildMain(parts.game, parts.screen);
    scene.EndBuild();
    if (stage == 0) StartUpScreens::BuildPopups();
    // Tutorials come with the game's own start; a stage played at once (a developer's shortcut) goes without.
    if (stage == 0) TutorialSetUp::Build(parts.screen, false);
    // A stage played at once shows its screen now; the start-up brings it to the front itself.
    if (UI_ThreeMatch* screen = UI_ThreeMatch::Instance; screen && stage > 0) screen->StartUI();
}

// The developer chat screen's interface root: keeps the whole 620 × 820 screen in view.
constexpr const char* ChatRoot =
    R"({"name": "TcpChatRoot", "type": "root", "manualWidth": 620, "manualHeight": 820, "fitWidth": true, "fitHeight": true})";

// The developer chat screen with its connection manager.
void BuildTcpChat(platform::Scene& scene) {
    scene.BeginBuild();
    platform::GameObject::Create("NetworkManager")->AddComponent<TCPCLIENT::NetworkManager>();
    const platform::UILayout::Result root = platform::UILayout::LoadText(ChatRoot, "TcpChatRoot");
    std::string error = root.error;
    if (root) TCPCLIENT::TcpChatManager::Create(root.root->transform(), nullptr, &error);
    if (!error.empty()) platform::Log::Error("the chat screen does not load: " + error);
    scene.EndBuild();
}

}  // namespace

void RegisterScenes(int stage) {
    art::GameArt::Install();
    GameServiceScreens::Install();
    for (const char* name : {"EditorMode", "UserEditorMode"}) {
        platform::SceneManager::Register(name, [stage](platform::Scene& s) {
            EditorScene::Build(s, EditorPlay::Stage() > 0 ? EditorPlay::Stage() : std::max(stage, 1));
        });
    }
    platform::SceneManager::Register("movie", [](platform::Scene& s) { StartUpScreens::BuildMovie(s); });
    platform::SceneManager::Register("logo", [](platform::Scene& s) { StartUpScreens::BuildLogo(s); });
    // A test play from the editor plays the stage it saved, and the back key returns to the editor.
    platform::SceneManager::Register("Threematch", [stage](platform::Scene& s) {
        BuildThreematch(s, EditorPlay::Stage() > 0 ? EditorPlay::Stage() : stage);
        if (EditorPlay::Stage() <= 0) return;
        BackUserEditor::Create();
        if (UI_ThreeMatch* screen = UI_ThreeMatch::Instance) EditorStatusRow::Build(*screen);
    });
    platform::SceneManager::Register("Threematch_Auto", [](platform::Scene& s) { AutoPlayScene::Build(s); });
    platform::SceneManager::Register("TcpChatManager", BuildTcpChat);
    platform::SceneManager::Register("TutorialEditorManager",
                                     [stage](platform::Scene& s) { TutorialEditorScene::Build(s, stage); });
}
