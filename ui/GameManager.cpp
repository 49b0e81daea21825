#include "ui/GameManager.h"

#include "core/anim/AnimationManager.h"
#include "core/data/WorldData.h"
#include "core/pool/ObjectPool.h"
#include "core/save/GameData.h"
#include "engine/MatchManager.h"
#include "platform/render/Camera.h"
#include "platform/time/WaitFor.h"
#include "ui/GamePlayConfig.h"

GameManager::GameManager() : m_GameData(std::make_unique<GameData>()) {}
GameManager::~GameManager() = default;

void GameManager::Awake() {
    m_Instance = this;
    AnimationManager::WorldCamera = [this]() -> const platform::Camera* { return WorldCamera.Get(); };
}

void GameManager::OnDestroy() {
    if (m_Instance != this) return;
    m_Instance = nullptr;
    AnimationManager::WorldCamera = nullptr;
}

void GameManager::SetGameState(GAMESTATE state) {
    m_GameState = state;
    m_HasScreen = true;
}

void GameManager::GPGS_AchivenmentCompare(AchievementType /*type*/, int /*value*/) {}

void GameManager::GameStart(int stage, int set) { StartCoroutine(Co_GameStart(stage, set)); }

platform::Routine GameManager::Co_GameStart(int stage, int set) {
    if (ObjectPool* pool = ObjectPool::Instance) pool->Restore_All();
    co_await platform::WaitFrames(3);
    GamePlayConfig::GameMode = GameMode::Stage;
    if (MatchManager* mm = MatchManager::Instance()) mm->StartGame(stage, set);
}
