/*
 * Runs the game's top-level flow from start-up to the screens and stages. Awake publishes the
 * instance and installs callbacks through which lower modules ask for the state, stage count and
 * camera; OnDestroy takes them back. Start enters the main state and leads into the loading
 * sequence. SetGameState is the switch between screens: it ends the current UI root, activates
 * those that fit and starts the next. GameStart launches a stage from a coroutine and returns to
 * the world map when the stage cannot be loaded.
 */
#include "ui/GameManager.h"

#include "services/crosspromo/Quorvane.h"

#include "core/anim/AnimationManager.h"
#include "core/data/DataManager.h"
#include "core/data/WorldData.h"
#include "core/pool/ObjectPool.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/util/CustomStopWatch.h"
#include "engine/MatchManager.h"
#include "platform/net/SntpClient.h"
#include "platform/log/Log.h"
#include "platform/object/Application.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/store/TextAssets.h"
#include "platform/time/WaitFor.h"
#include "services/FirebaseManager.h"
#include "ui/GamePlayConfig.h"
#include "ui/StageItemManager.h"
#include "ui/flow/Loading.h"
#include "ui/flow/UI_Base.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"

GameManager::GameManager() : m_GameData(std::make_unique<GameData>()) {}
// Defined here, where the types held by the unique_ptr members are complete, as their destruction
// requires.
GameManager::~GameManager() = default;

void GameManager::Awake() {
    m_Instance = this;
    m_gameresult_add_displaychk = false;
    m_add_displaychk = false;
    playstatechk = false;
    gameresultchk = false;
    m_rewardtrucklevel = 16;
    m_isTouch = true;
    isInit = false;
    _CurLanguage = SecurityPlayerPrefs::GetString("KOVALINK_LANG", "None");
    sntp = std::make_unique<platform::SntpClient>();
    // Captures this object, so it must not outlive it; OnDestroy clears it. The callbacks below
    // look the instance up on each call and have a fallback for when there is none.
    AnimationManager::WorldCamera = [this]() -> const platform::Camera* { return WorldCamera.Get(); };
    CustomStopWatch::SetGameStateSource([] {
        const GameManager* gm = GameManager::Instance();
        return gm ? gm->GetGameState() : GAMESTATE::Main;
    });
    GameData::WorldStageCount = [] {
        const GameManager* gm = GameManager::Instance();
        return gm && gm->m_WorldData ? gm->m_WorldData->m_DicMissionType.Count() : 0;
    };
    GameData::CollectionLevelEvent = [](std::string_view kind, int level) {
        // Kinds other than the three below stay NONE and send no event.
        FB_EVENT_PARAM_NAME type = FB_EVENT_PARAM_NAME::NONE;
        if (kind == "move") type = FB_EVENT_PARAM_NAME::move;
        else if (kind == "gold") type = FB_EVENT_PARAM_NAME::gold;
        else if (kind == "score") type = FB_EVENT_PARAM_NAME::score;
        if (type != FB_EVENT_PARAM_NAME::NONE) FirebaseManager::Instance().LogEvent_Collection(type, level);
    };
    pauseListener = platform::Application::AddPauseListener([](bool paused) { OnApplicationPause(paused); });
}

void GameManager::OnApplicationPause(bool paused) {
    // Nothing is saved on pause; the analytics session ends and a new one starts on return.
    if (paused) {
        FirebaseManager::Instance().endSessionTime();
        return;
    }
    FirebaseManager::Instance().startSessionTime();
    if (Popup_Manager* popups = Popup_Manager::INSTANCE) popups->OnResumePauseChk();
}

void GameManager::Start() {
    if (!runStartUp) return;
    SetGameState(GAMESTATE::Main);
    // SetGameState(Main) has just switched the map object off, so this has to come after it.
    if (platform::GameObject* map = m_WorldMap.Get()) map->SetActive(true);
    FirebaseManager::Instance().initCloudMessaging();
    // The cross-promotion panel comes first; its start button (or a first launch) runs the loading sequence.
    if (qvUI) {
        // Set before Init, which may already need it on a first launch.
        qvUI->onStart = [this] { QVProcess(); };
        qvUI->Init();
    } else {
        QVProcess();
    }
}

void GameManager::OnDisable() { GamePlayConfig::GameMode = GameMode::Stage; }

void GameManager::OnDestroy() {
    // Each instance registered its own listener, so this is done even for one that has been
    // replaced. The shared callbacks below are cleared by the current instance alone.
    platform::Application::RemovePauseListener(pauseListener);
    if (m_Instance != this) return;
    m_Instance = nullptr;
    CustomStopWatch::SetGameStateSource(nullptr);
    GameData::WorldStageCount = nullptr;
    GameData::CollectionLevelEvent = nullptr;
    AnimationManager::WorldCamera = nullptr;
}

// The current UI root decides; the requested state answers while there is none, for example when
// no root fits the state.
GAMESTATE GameManager::GetGameState() const {
    const UI_Base* current = m_CrruntUI.Get();
    return current ? current->m_GameState : m_RequestedState;
}

void GameManager::SetGameState(GAMESTATE state) {
    if (Loading* overlay = Loading::Instance()) overlay->Hide();
    WorldMapUI* controls = WorldMapUI::instance;
    if (controls) controls->showUICheat(state == GAMESTATE::WorldMap);
    platform::Camera* world = WorldCamera.Get();
    platform::GameObject* map = m_WorldMap.Get();
    UI_Base* current = m_CrruntUI.Get();
    if (world) world->gameObject()->SetActive(state == GAMESTATE::Main || state == GAMESTATE::WorldMap);
    if (map) map->SetActive(state == GAMESTATE::WorldMap);
    // Recorded before the early return, so it holds even if no UI change follows.
    m_RequestedState = state;
    // Asking for the current state again does not restart its UI, but the overlay, camera and map
    // object have been brought in line by now.
    if (current && current->m_GameState == state) return;
    if (current) current->EndUI();

    UI_Base* next = nullptr;
    for (const platform::Ref<UI_Base>& ref : m_UIRootInfo) {
        UI_Base* root = ref.Get();
        if (!root) continue;
        const bool mine = root->m_GameState == state;
        // The map's root stays active in the CarPort state as well, though it is not the current
        // UI there.
        const bool mapStays = root->m_GameState == GAMESTATE::WorldMap &&
                              (state == GAMESTATE::WorldMap || state == GAMESTATE::CarPort);
        root->gameObject()->SetActive(mine || mapStays);
        // The first matching root becomes the current one; further matches are activated but not
        // started.
        if (mine && !next) next = root;
    }
    // Stored together with the global state before StartUI, so code that runs from there already
    // sees the new screen.
    m_CrruntUI = next;
    GamePlayConfig::GameState = state;
    if (next) next->StartUI();
    if (controls && state == GAMESTATE::WorldMap) controls->MyTruckPostionClick();
}

void GameManager::GameStart(int stage, int set) { StartCoroutine(Co_GameStart(stage, set)); }

platform::Routine GameManager::Co_GameStart(int stage, int set) {
    // Returns pooled objects first and then waits three frames before the stage is set up.
    if (ObjectPool* pool = ObjectPool::Instance) pool->Restore_All();
    co_await platform::WaitFrames(3);
    GamePlayConfig::GameMode = GameMode::Stage;
    if (MatchManager* mm = MatchManager::Instance(); mm && !mm->StartGame(stage, set)) StageUnreadable(stage);
}

void GameManager::StageUnreadable(int stage) {
    platform::Log::Error("stage " + std::to_string(stage) + " does not load from " +
                         platform::TextAssets::PathOf(std::string(DataManager::Path_StageAsset) + std::to_string(stage)) +
                         "; back to the world map");
    // The map must not drive straight on into the same stage again.
    if (StageItemManager* map = StageItemManager::Instance) map->nextplaychk = false;
    // Cleared before the switch, like the flag above, because SetGameState starts the map's UI at
    // once.
    newstageclear = false;
    SetGameState(GAMESTATE::WorldMap);
    NoticePop::ShowText(StageUnreadableText);
}
