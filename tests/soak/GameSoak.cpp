#include "GameSoak.h"

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "PoolCensus.h"
#include "ScreenPlayer.h"
#include "SoakPlayer.h"
#include "app/Scenes.h"
#include "board/Board.h"
#include "core/enums/EnumRegistry.h"
#include "core/json/JsonWriter.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "economy/ads/LocalAdProvider.h"
#include "economy/time/DeviceTime.h"
#include "engine/MatchManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/GamesService.h"
#include "platform/sdk/Store.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/time/Time.h"
#include "platform/object/Transform.h"
#include "platform/widgets/UIButton.h"
#include "services/FirebaseManager.h"
#include "services/crosspromo/Quorvane.h"
#include "ui/GameManager.h"
#include "ui/flow/Loading.h"
#include "ui/popups/Popup_Manager.h"

namespace {

// 2026-12-27 11:00:00 UTC: the moment every run starts at.
constexpr int64_t FixedStartMillis = 1798369200000;

const char* StateName(GAMESTATE s) {
    switch (s) {
        case GAMESTATE::Main: return "Main";
        case GAMESTATE::WorldMap: return "WorldMap";
        case GAMESTATE::ThreeMatch: return "ThreeMatch";
        case GAMESTATE::CarPort: return "CarPort";
    }
    return "?";
}

int Count(const std::vector<std::string>& calls, std::string_view prefix) {
    int n = 0;
    for (const std::string& c : calls) n += c.rfind(prefix, 0) == 0;
    return n;
}

// The first place where two texts part, with a little of each.
std::string Difference(const std::string& a, const std::string& b) {
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    const size_t from = i > 40 ? i - 40 : 0;
    return "memory \"" + a.substr(from, 100) + "\" against the file \"" + b.substr(from, 100) + "\"";
}

// The model's text with its best-star cache in stage order, holding the stages `stages`: a cached count must be the
// one its stage record keeps.
std::string Canonical(GameData model, const std::vector<int>& stages) {
    OrderedDictionary<int> best;
    for (int stage : stages) best.Set(std::to_string(stage), model.GetBestStarCount(stage));
    model.BestStars = std::move(best);
    return JsonWriter::Write(model, JsonWriter::Style::Compact);
}

}  // namespace

void GameSoak::SetUp() {
    folder = std::string(TL_BINARY_DIR) + "/soak-game-" + std::to_string(::getpid());
    FrameDriver::SetUp();
}

void GameSoak::TearDown() {
    FrameDriver::TearDown();
    platform::Templates::Clear();
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
    GameManager::DeviceClock = nullptr;
    DeviceTime::clock = nullptr;
    DeviceTime::utcOffsetSeconds.reset();
    platform::PlayerPrefs::Close();
    LocalAdProvider::Reset();
    platform::Store::Reset();
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

void GameSoak::Restart(uint32_t s) {
    TearDown();
    seed = s;
    SetUp();
    std::filesystem::create_directories(folder);
    // A seed replays its run: the clocks follow the frames from a fixed moment, and the start-up asks no time
    // server (whose answer would come after a varying number of frames).
    const std::string settings = folder + "/settings.json";
    std::ofstream(settings) << R"({"sntp": {"host": ""}})";
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), settings);
    GameManager::DeviceClock = [] {
        return GameManager::UtcTime{std::chrono::milliseconds{
            FixedStartMillis + static_cast<int64_t>(platform::Time::timeAsDouble() * 1000)}};
    };
    DeviceTime::clock = [] {
        return std::chrono::sys_seconds{std::chrono::seconds{
            FixedStartMillis / 1000 + static_cast<int64_t>(platform::Time::timeAsDouble())}};
    };
    DeviceTime::utcOffsetSeconds = 0;
    platform::PlayerPrefs::Open(folder);
    platform::PlayerPrefs::DeleteAll();
    platform::Device::Reset();
    platform::GamesService::Reset();
    platform::Attribution::Clear();
    FirebaseManager::Instance().ClearSentEvents();
    GameManager::ForgetNetworkTime();
    RegisterScenes(0);
}

bool GameSoak::Launch() {
    if (!platform::SceneManager::LoadScene("Threematch")) return false;
    Step();
    if (Quorvane::Quorvane* panel = GameManager::Instance() ? GameManager::Instance()->qvUI : nullptr;
        panel && panel->ParentObject->activeSelf())
        panel->OnStart();
    return StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000);
}

std::string GameSoak::SaveFault() const {
    const GameManager* gm = GameManager::Instance();
    if (!gm || !gm->m_GameData) return "no save model";
    std::vector<int> stages;
    for (const auto& [key, stars] : gm->m_GameData->BestStars) stages.push_back(std::atoi(key.c_str()));
    std::sort(stages.begin(), stages.end());
    const std::string memory = Canonical(*gm->m_GameData, stages);
    // What the next start would read: the preference file as written, opened afresh.
    platform::PlayerPrefs::Close();
    if (!platform::PlayerPrefs::Open(folder)) return "the preference file does not open again";
    GameData stored;
    stored.LoadData_PlayerPrefs(false);
    // Values the next start reads while this run keeps its own: the first-play flag stays set in memory for the whole
    // first run while its stored key is already cleared.
    stored.GamePlayFirst = gm->m_GameData->GamePlayFirst;
    // So does the day's super-sale draw: stored for the next start, the model keeps what it loaded.
    stored.BeforeSuperSale = gm->m_GameData->BeforeSuperSale;
    // After a frontier clear the result stores the next position at once; the model follows when the truck has
    // driven on or the next stage starts directly. A run may end in between.
    if (gm->newstageclear) {
        stored.CurrentPart = gm->m_GameData->CurrentPart;
        stored.CurrentStage = gm->m_GameData->CurrentStage;
    }
    const std::string file = Canonical(stored, stages);
    return memory == file ? std::string() : "the save read back differs: " + Difference(memory, file);
}

GameSoakResult GameSoak::Run(uint32_t s, int frames) {
    Restart(s);
    GameSoakResult r;
    r.seed = s;
    ScreenPlayer screens(s * 2654435761u + 3u);
    SoakPlayer board(s * 40503u + 11u);
    r.providers = screens.ConfigureProviders();
    if (s % 2 == 1) {
        // A returning player: further along the map with gold to spend, so later stages (and their fails, the
        // continue offer and game over) come up, and the start-up takes the later-launch road.
        r.returning = 4 + static_cast<int>(screens.Next() % 30);
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        SecurityPlayerPrefs::SetInt("CurrenPart", 0);
        SecurityPlayerPrefs::SetInt("CurrentStage", r.returning);
        SecurityPlayerPrefs::SetInt("MyGold", 3000);
        SecurityPlayerPrefs::Save();
    }
    if (!Launch()) {
        r.fault = "the start-up never ended";
        return r;
    }

    // SOAK_TRACE=1 prints every action of the screen player.
    static const bool trace = std::getenv("SOAK_TRACE") && std::string(std::getenv("SOAK_TRACE")) == "1";
    auto note = [&](const std::string& what, GAMESTATE at, int top) {
        if (trace) std::printf("[soak] frame %d %s top %d: %s\n", r.frames, StateName(at), top, what.c_str());
    };
    int think = screens.ThinkFrames();
    int locked = 0, loading = 0, dead = 0;
    int sinceStage = -1;  // frames since the stage screen was left
    bool dragging = false;
    SoakPlayer::Move move;
    MatchState lastState = MatchState::PrepareGame;
    const MatchManager* lastStage = nullptr;
    for (r.frames = 0; r.frames < frames && r.fault.empty(); ++r.frames) {
        GameManager* gm = GameManager::Instance();
        Popup_Manager* pm = Popup_Manager::INSTANCE;
        MatchManager* mm = MatchManager::Instance();
        if (!gm || !pm) {
            r.fault = "the game's managers are gone";
            break;
        }
        const GAMESTATE state = gm->GetGameState();
        r.screens.insert(StateName(state));
        const bool inStage = state == GAMESTATE::ThreeMatch && mm && mm->m_CSD;
        if (inStage) {
            const MatchState ms = mm->m_MatchState;
            if (ms != lastState || mm != lastStage) {
                if (ms == MatchState::PrepareGame) ++r.stagesStarted;
                if (ms == MatchState::GameClear) ++r.stagesCleared;
                if (ms == MatchState::GameFail) ++r.stagesFailed;
            }
            lastState = ms;
            lastStage = mm;
        }
        const bool boardIdle = inStage && pm->OpenSlots.empty() && mm->m_MatchState == MatchState::Playing &&
                               mm->m_StepType == StepType::Wait && !mm->isCollectionTime && !mm->IsSwitchingRun();
        const bool boardWaits = boardIdle && mm->m_TouchState == TouchState::Switching;
        // An armed booster or a full jelly monster waits for a tap on a cell.
        const bool cellWanted = boardIdle && !boardWaits;

        if ((locked == 0) != gm->m_isTouch) note(gm->m_isTouch ? "input open again" : "input locked", state, pm->Top());
        locked = gm->m_isTouch ? 0 : locked + 1;
        loading = Loading::Instance() && Loading::Instance()->m_isShow ? loading + 1 : 0;
        if (locked > LockFrames) r.fault = "the input stayed locked for " + std::to_string(LockFrames) + " frames";
        if (loading > LockFrames) r.fault = "the loading overlay stayed up for " + std::to_string(LockFrames) + " frames";

        // Five seconds after a stage was left, none of its pool copies is still lent (the board's own aside).
        sinceStage = state == GAMESTATE::ThreeMatch ? 0 : sinceStage + 1;
        if (sinceStage == LeftStageFrames) {
            const int lent = LentBeyondTheBoard(mm);
            note("left the stage: " + std::to_string(lent) + " pool copies lent beyond the board" + LentCensus(), state,
                 pm->Top());
            if (lent > 0)
                r.fault = std::to_string(lent) + " pool copies still lent " + std::to_string(LeftStageFrames) +
                          " frames after the stage was left; lent by template:" + LentCensus();
        }

        if (dragging) {
            if (board.DragStep(move)) dragging = false;
        } else if (--think <= 0) {
            think = screens.ThinkFrames();
            const bool boardBusy = inStage && pm->OpenSlots.empty() && mm->m_MatchState == MatchState::Playing && !boardIdle;
            if (boardBusy && screens.Chance(0.9)) {
                // A player mostly watches a move play out.
                think = 10;
            } else if (cellWanted && screens.Chance(0.9)) {
                if (Board* cell = board.BoosterCell(*mm, mm->m_TouchState == TouchState::CashItemUse ? 2 : 0)) {
                    SoakPlayer::Tap(cell);
                    note("tap cell (" + std::to_string(cell->X) + "," + std::to_string(cell->Y) + ")", state, pm->Top());
                }
            } else if (boardWaits && screens.Chance(0.95)) {
                // At a waiting board a player mostly plays on, at the board player's own pace.
                think = board.ThinkFrames();
                move = board.Choose(*mm);
                if (move.a) {
                    dragging = !board.DragStep(move);
                    ++r.moves;
                    note("drag (" + std::to_string(move.a->X) + "," + std::to_string(move.a->Y) + ") to (" +
                             std::to_string(move.b->X) + "," + std::to_string(move.b->Y) + ")",
                         state, pm->Top());
                }
            } else if (state == GAMESTATE::WorldMap && pm->OpenSlots.empty() && screens.Chance(0.3)) {
                // On the map a player mostly goes for a stage.
                if (platform::GameObject* node = screens.ChooseNode()) {
                    ScreenPlayer::TapNode(*node);
                    ++r.taps;
                    note("tap node " + node->name(), state, pm->Top());
                }
            } else if (state == GAMESTATE::CarPort && pm->OpenSlots.empty() && screens.Chance(0.5)) {
                // The car port shows nothing to press yet: the back key leads out.
                platform::Input::InjectBack();
                ++r.backKeys;
                note("back key", state, pm->Top());
            } else {
                switch (screens.ChooseAct()) {
                    case ScreenPlayer::Act::Back:
                        platform::Input::InjectBack();
                        ++r.backKeys;
                        note("back key", state, pm->Top());
                        break;
                    case ScreenPlayer::Act::Providers:
                        r.providers = screens.ConfigureProviders();
                        note(r.providers, state, pm->Top());
                        break;
                    case ScreenPlayer::Act::Tap: {
                        const platform::GameObject* top = pm->Top() >= 0 ? pm->SlotObject(pm->Top()) : nullptr;
                        if (platform::UIButton* b = screens.ChooseButton(top)) {
                            ScreenPlayer::Tap(*b);
                            ++r.taps;
                            note("tap " + b->gameObject()->name() +
                                     (b->transform()->parent() ? " in " + b->transform()->parent()->gameObject()->name() : ""),
                                 state, pm->Top());
                            dead = 0;
                        } else if (!boardWaits && ++dead >= DeadActions) {
                            r.fault = "no button to press for " + std::to_string(DeadActions) + " actions in a row";
                        }
                        break;
                    }
                }
            }
        }
        Step();
        // The local store's panel is not there headless: waiting payments go through now and then.
        if (screens.Chance(0.002)) platform::Store::SettleDeferred();
    }
    if (const Popup_Manager* pm = Popup_Manager::INSTANCE)
        for (int slot : pm->PushHistory) r.screens.insert("popup " + std::to_string(slot));
    r.purchases = Count(platform::Store::Calls(), "InitiatePurchase");
    r.adverts = Count(LocalAdProvider::Calls(), "Ad_Show") + Count(LocalAdProvider::Calls(), "FullAd_Show");
    if (r.fault.empty()) r.fault = SaveFault();
    return r;
}
