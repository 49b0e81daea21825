#include "app/Scenes.h"

#include "engine/StageScene.h"
#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/log/Log.h"
#include "platform/render/RenderGroup.h"
#include "platform/widgets/UILayout.h"
#include "services/tcp/NetworkManager.h"
#include "services/tcp/TcpChatManager.h"
#include "ui/StagePlayer.h"
#include "ui/StageStatusText.h"

namespace {

// Wide enough to cover the view whatever the window's shape.
constexpr float ClickAreaSize = 100.f;

// The stage scene with the stand-in stage controls and status text.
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
    // The other scenes' contents come with the game's screens.
    for (const char* name : {"logo", "Threematch_Auto", "EditorMode", "UserEditorMode"}) {
        platform::SceneManager::Register(name, [](platform::Scene&) {});
    }
    platform::SceneManager::Register("Threematch", [stage](platform::Scene& s) { BuildThreematch(s, stage); });
    platform::SceneManager::Register("TcpChatManager", BuildTcpChat);
}
