#include "ui/StagePlayer.h"

#include <cstdlib>
#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "engine/MatchManager.h"
#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/time/Time.h"
#include "core/save/GameData.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr int SlotMission = 6;
// The widest gap in the stage numbering that N and P step over.
constexpr int MaxStageGap = 100;
}  // namespace

bool StagePlayer::Exists(int stage) { return stage >= 1 && DataManager::LoadStage(stage).has_value(); }

bool StagePlayer::Play(int stage) {
    MatchManager* driver = MatchManager::Instance();
    if (!driver || !Exists(stage)) return false;
    current = stage;
    goalsShownFor = 0;
    driver->StartGame(stage, 0);
    platform::Log::Info("stage " + std::to_string(stage) + " started");
    return true;
}

StagePlayer::Phase StagePlayer::phase() const {
    const MatchManager* driver = MatchManager::Instance();
    if (!driver || current == 0 || !driver->m_CSD) return Phase::None;
    switch (driver->m_MatchState) {
        case MatchState::PrepareGame: return Phase::Goals;
        case MatchState::GameClear: return Phase::Cleared;
        case MatchState::GameFail: return Phase::Failed;
        default: return Phase::Playing;
    }
}

void StagePlayer::Start() {
    if (StartStage > 0) Play(StartStage);
}

void StagePlayer::Update() {
    // A stage started by the game's own flow is played on from here.
    if (const MatchManager* driver = MatchManager::Instance(); driver && driver->m_CSD && driver->m_StageIndex != current)
        current = driver->m_StageIndex;
    const Phase now = phase();
    // Only on the stage screen: a stage left for the map keeps its state, and the map takes its own clicks.
    const GameManager* gm = GameManager::Instance();
    const GAMESTATE state = gm ? gm->GetGameState() : GAMESTATE::ThreeMatch;
    const bool onStage = state != GAMESTATE::WorldMap && state != GAMESTATE::CarPort;
    if (auto* clicks = GetComponent<platform::Collider2D>())
        clicks->SetEnabled(onStage && (now == Phase::Goals || now == Phase::Cleared || now == Phase::Failed));

    // The developer's keys (restart, next and previous stage, a booster handed over) belong to a stage played at
    // once from the command line; in the game's own flow they would skip stages and give boosters away.
    if (StartStage > 0 && DeveloperKeys(now)) return;
    if (now == Phase::Goals) {
        goalsShownFor += platform::Time::deltaTime();
        if (goalsShownFor >= GoalsShowTime) Begin();
    }
}

bool StagePlayer::DeveloperKeys(Phase now) {
    if (platform::Input::KeyDown('r') && current > 0) {
        Play(current);
        return true;
    }
    const int step = platform::Input::KeyDown('n') ? 1 : platform::Input::KeyDown('p') ? -1 : 0;
    if (step != 0) {
        for (int s = current + step; s >= 1 && std::abs(s - current) <= MaxStageGap; s += step)
            if (Play(s)) return true;
        return true;
    }
    for (char key : {'1', '2', '3'})
        if (platform::Input::KeyDown(key) && now == Phase::Playing) ArmBooster(key - '1');
    return false;
}

void StagePlayer::ArmBooster(int item) {
    UI_ThreeMatch* screen = UI_ThreeMatch::Instance;
    GameManager* gm = GameManager::Instance();
    if (!screen) return;
    if (gm && gm->m_GameData) {
        std::vector<int>& stock = gm->m_GameData->MyItemCnt;
        const auto slot = static_cast<size_t>(item);
        if (stock.size() <= slot) stock.resize(slot + 1, 0);
        if (stock[slot] <= 0) stock[slot] = 1;
    }
    screen->CashItemSelect(item);
}

void StagePlayer::OnPress(const platform::PointerEvent&) {
    switch (phase()) {
        case Phase::Goals: Begin(); break;
        case Phase::Cleared:
        case Phase::Failed:
            // On the game's own start the stage's popups (continue, game over, the result) end it.
            if (StartStage > 0) Play(current);
            break;
        default: break;
    }
}

void StagePlayer::Begin() {
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    MissionPop* goals = popups ? popups->SlotComponent<MissionPop>(SlotMission) : nullptr;
    if (goals && !popups->OpenSlots.empty() && popups->OpenSlots.back() == SlotMission) {
        goals->Close();
    } else if (MatchManager* driver = MatchManager::Instance()) {
        driver->TutorialCheck();
    }
}
