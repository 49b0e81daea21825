/*
 * Runs one puzzle stage on the board, from loading its record to its clear or fail. The StartGame
 * overloads all end in SetUpStage, which stops the previous stage's activity, stores the new
 * record in m_CSD and rebuilds missions, cells, panels and pieces in that order. Play then goes
 * through SetMatchState, which picks a step, opens a popup or starts a routine, while Update
 * drives whichever step SetStep chose last. The record in m_CSD and the cells in m_ListBoard are
 * shared by nearly all of it, so Start must have created the cells before a stage is set up. Fail
 * counts kept in the save data feed back into the next start, where CrazyLevelSetting makes the
 * stage easier.
 */
#include "engine/MatchManager.h"

#include <algorithm>
#include <string>

#include "board/Border.h"
#include "board/effects/EffectManager.h"
#include "board/GravityDisplayer.h"
#include "board/items/BombItem.h"
#include "board/items/BonusBombItem.h"
#include "board/items/BonusCrossItem.h"
#include "board/items/ButterFlyItem.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "board/items/NormalItem.h"
#include "board/items/RainbowItem.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/EmptyPanel.h"
#include "board/panels/RingPanel.h"
#include "core/data/DataManager.h"
#include "core/data/MatchDefine.h"
#include "core/data/Point.h"
#include "core/data/Stage.h"
#include "core/pool/ObjectPool.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/AbilityManager.h"
#include "engine/MissionManager.h"
#include "engine/StageStatics.h"
#include "engine/steps/BearJumpStep.h"
#include "engine/steps/BearSpawnStep.h"
#include "engine/steps/ChameleonStep.h"
#include "engine/steps/ClearStep.h"
#include "engine/steps/ConveyerBeltStep.h"
#include "engine/steps/FailStep.h"
#include "engine/steps/IceCreamStep.h"
#include "engine/steps/MagicColorStep.h"
#include "engine/steps/MatchingStep.h"
#include "engine/steps/MissionStep.h"
#include "engine/steps/ShufflingStep.h"
#include "engine/steps/TimeBombStep.h"
#include "engine/steps/WaitStep.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/random/Random.h"
#include "platform/render/Camera.h"
#include "platform/render/ClipRect.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/Settings.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TweenManager.h"
#include "services/FirebaseManager.h"
#include "ui/GameManager.h"
#include "ui/GamePlayConfig.h"
#include "ui/TutorialManager.h"
#include "ui/UIThreeMatchCollection.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
// World distance between the centres of neighbouring cells, across and down.
constexpr float Pitch = MatchDefine::BoardWidth;

constexpr int SpecialStageFloor = 10000;  // stage numbers above this are special stages
// Popup slot numbers: each is written to popup_index just before Popup_Push.
constexpr int SlotContinue = 4;
constexpr int SlotMission = 6;
constexpr int SlotGameOver = 14;
constexpr int SlotClear = 16;
// Lies outside the 0 to MaxContinueType range used for running out of moves, so the continue popup
// can tell the two cases apart.
constexpr int ContinueTimeBomb = 5;
constexpr int MaxContinueType = 2;
constexpr float ClearMusicFade = 0.5f;
constexpr float LineBurstDelay = 0.1f;
constexpr const char* RetentionTokenKey = "attribution.retentionToken";

bool Contains(const std::vector<Board*>& list, const Board* b) {
    return std::find(list.begin(), list.end(), b) != list.end();
}

// Null while there is no GameManager or it holds no game data, so callers check the result before
// using it.
GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}

bool GamePlayFirst() {
    GameData* gd = Save();
    return gd && gd->GamePlayFirst;
}

void PlayStageMusic(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayBGM(clip, true, true, 1.0f);
}
void StopStageMusic(float fadeSeconds) {
    if (SoundManager* sound = SoundManager::Instance()) sound->StopBGM(true, fadeSeconds);
}

// The stage stored as packed stage text under a secure key; none when nothing (or nothing readable) is stored.
std::optional<Stage> LoadStageByKey(const std::string& key) {
    // "-1" is passed as the default, so a key with nothing stored and a stored "-1" both end as no
    // stage.
    const std::string text = SecurityPlayerPrefs::GetString(key, "-1");
    if (text == "-1") return std::nullopt;
    return DataManager::UnContractionStage(text);
}
// Nothing on the board draws outside its used cells: pieces falling in from above the top row come out from under
// the frame around them instead of crossing the screen's top bar.
void ClipToUsedCells(platform::GameObject* field, int left, int right, int top, int bottom) {
    // The component is reused on later stages, so repeated starts update one clip instead of
    // piling up several.
    auto* clip = field->GetComponent<platform::ClipRect>();
    if (!clip) clip = field->AddComponent<platform::ClipRect>();
    const platform::Vector3 at = field->transform()->position();
    const float half = Pitch * 0.5f;
    // Cell centres lie at whole pitches from the field's position, with rows running downwards, so
    // each edge is pushed out by half a pitch to take in the full outer cells. With top = 2 the
    // upper edge is at.y - 2 * Pitch + half, which is 1.5 pitches below the field's origin.
    clip->Set({at.x + Pitch * static_cast<float>(left) - half, at.y - Pitch * static_cast<float>(MatchDefine::MaxY - 1 - bottom) - half},
              {at.x + Pitch * static_cast<float>(MatchDefine::MaxX - 1 - right) + half, at.y - Pitch * static_cast<float>(top) + half});
}
}  // namespace

MatchManager::MatchManager() {
    // Assigned directly and not through SetMatchState, so no step starts: the step table is still
    // empty until Start fills it.
    m_MatchState = MatchState::Playing;
    ComboCnt = 1;
    ComboCntForBonusTime = 1;
    StageStatics::Register();
}

MatchManager::~MatchManager() = default;

// Looks the object up by name and refreshes m_Instance from it. When the scene has no such object,
// the instance already registered is returned unchanged, which may be null.
MatchManager* MatchManager::FindInstance() {
    if (platform::GameObject* go = platform::Scene::Current().Find("MatchManager"))
        m_Instance = go->GetComponent<MatchManager>();
    return m_Instance;
}

// The first instance to wake keeps the role; a later one does not replace it.
void MatchManager::Awake() {
    if (!m_Instance) m_Instance = this;
}

// Only the registered instance clears the pointer, so destroying a second one leaves the first
// reachable.
void MatchManager::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

// ---- first run and per frame ------------------------------------------------------------------------------------

void MatchManager::Start() {
    // The table is indexed by the numeric value of StepType. A step type without an entry here is
    // refused by SetStep with an error in the log.
    m_DicStep[static_cast<size_t>(StepType::Wait)] = std::make_unique<WaitStep>();
    m_DicStep[static_cast<size_t>(StepType::Shuffling)] = std::make_unique<ShufflingStep>();
    m_DicStep[static_cast<size_t>(StepType::Matching)] = std::make_unique<MatchingStep>();
    m_DicStep[static_cast<size_t>(StepType::TimeBomb)] = std::make_unique<TimeBombStep>();
    m_DicStep[static_cast<size_t>(StepType::IceCream)] = std::make_unique<IceCreamStep>();
    m_DicStep[static_cast<size_t>(StepType::ConveyerBelt)] = std::make_unique<ConveyerBeltStep>();
    m_DicStep[static_cast<size_t>(StepType::Chameleon)] = std::make_unique<ChameleonStep>();
    m_DicStep[static_cast<size_t>(StepType::MagicColor)] = std::make_unique<MagicColorStep>();
    m_DicStep[static_cast<size_t>(StepType::BearJump)] = std::make_unique<BearJumpStep>();
    m_DicStep[static_cast<size_t>(StepType::BearSpawn)] = std::make_unique<BearSpawnStep>();
    m_DicStep[static_cast<size_t>(StepType::Mission)] = std::make_unique<MissionStep>();
    m_DicStep[static_cast<size_t>(StepType::Clear)] = std::make_unique<ClearStep>();
    m_DicStep[static_cast<size_t>(StepType::Fail)] = std::make_unique<FailStep>();

    m_GameMgr = GameManager::Instance();
    m_ItemMgr = ItemManager::Instance;
    m_UIMgr = UI_ThreeMatch::Instance;
    BoardCreate();
}

// Creates the cells once; a non-empty m_ListBoard makes further calls do nothing, and later stages
// re-initialise the same cells in BoardSetting.
void MatchManager::BoardCreate() {
    ObjectPool* pool = ObjectPool::Instance;
    platform::GameObject* field = GameField.Get();
    if (!pool || !m_ListBoard.empty()) return;
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        platform::GameObject* cell = pool->GetObject(Board_Prefab, field ? field->transform() : nullptr);
        Board* board = cell ? cell->GetComponent<Board>() : nullptr;
        if (!board) {
            platform::Log::Error("MatchManager: the cell template \"" + Board_Prefab + "\" has no Board");
            // Drops the partial list so that it holds either the whole board or nothing, which
            // also lets a later call try again.
            m_ListBoard.clear();
            return;
        }
        // Cells are numbered row by row: i = MaxX is the first cell of the second row, X 0 and Y
        // 1. The stage's panels, items and colors arrays use the same numbering as x + MaxX * y.
        board->X = i % MatchDefine::MaxX;
        board->Y = i / MatchDefine::MaxX;
        m_ListBoard.push_back(board);
    }
}

void MatchManager::Update() {
    // m_Step is null from SetUpStage until the first SetStep, so the board stands still during
    // that time.
    if (m_Step) m_Step->Step_Process();
}

// Switches the running step. An unknown or unfilled step is logged and the current one keeps
// running.
void MatchManager::SetStep(StepType step) {
    const auto i = static_cast<size_t>(step);
    if (i >= m_DicStep.size() || !m_DicStep[i]) {
        platform::Log::Error("MatchManager: no step " + std::to_string(static_cast<int>(step)));
        return;
    }
    // Both members are set before Step_Play and nothing is written after it, so a Step_Play that
    // itself calls SetStep leaves the newer step in place.
    m_StepType = step;
    m_Step = m_DicStep[i].get();
    m_Step->Step_Play();
}

// ---- match state ------------------------------------------------------------------------------------------------

void MatchManager::SetMatchState(MatchState state) {
    // In cheat mode any state change cancels a pending stage_must_clear request.
    if (GameManager* gm = GameManager::Instance(); gm && gm->isCheatModeOn) gm->stage_must_clear = false;
    m_MatchState = state;
    switch (state) {
        // Starts nothing: the board waits here until TutorialCheck or another caller moves the
        // state to Playing.
        case MatchState::PrepareGame: break;
        case MatchState::Playing: SetStep(StepType::Matching); break;
        case MatchState::Shuffling: StartCoroutine(Co_Shuffling()); break;
        case MatchState::BonusTime:
            Anlytics_BonusTime();
            BonusTime();
            break;
        case MatchState::GameClear: {
            StopStageMusic(ClearMusicFade);
            if (Popup_Manager* pm = Popup_Manager::INSTANCE) {
                pm->popup_index = SlotClear;
                pm->Popup_Push();
            }
            // A clear ends the run of failures, so the stored count goes back to 0 and the next
            // start gets no help from CrazyLevelSetting.
            StageFailCount(false);
            Analytics_GameEnd(true);
            break;
        }
        case MatchState::GameFail: {
            MissionManager* mission = MissionManager::Instance();
            const FailType reason = mission ? mission->m_FailType : FailType::None;
            Popup_Manager* pm = Popup_Manager::INSTANCE;
            // Fills in the continue popup before pushing it. failCnt is CountineFail + 1 because
            // the counter is raised only after the switch: the first failure of a stage shows 1.
            auto offerContinue = [&](int continueType) {
                if (!pm) return;
                if (auto* pop = pm->SlotComponent<GameContinuePop>(SlotContinue)) {
                    pop->continueType = continueType;
                    pop->failCnt = CountineFail + 1;
                }
                pm->popup_index = SlotContinue;
                pm->Popup_Push();
            };
            switch (reason) {
                case FailType::ShufflingOver: GameOverCheck(); break;
                case FailType::TimeBombOver: offerContinue(ContinueTimeBomb); break;
                // The continue type grows with failures in this stage and then stays put: 0 on the
                // first, 1 on the second, 2 on the third and later ones.
                case FailType::Limit_Move: offerContinue(std::min(CountineFail, MaxContinueType)); break;
                default: break;
            }
            // Raised after the popup was prepared, since the code above reads the old value. It
            // counts failures within this start of the stage and VariableInit clears it, whereas
            // StageFailCount writes to the save data and lasts across starts.
            ++CountineFail;
            StageFailCount(true);
            break;
        }
        default: break;
    }
}

// ---- stage starts -----------------------------------------------------------------------------------------------

bool MatchManager::StartGame(int stage, int set) {
    // Returns whether a record was found. A missing one is only logged, and the board keeps what
    // it had, although m_StageIndex has already changed.
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->add_displaychk = false;
    m_StageIndex = stage;
    std::optional<Stage> record = DataManager::LoadStage(stage, set);
    const bool found = record.has_value();
    StartGame(std::move(record));
    return found;
}

void MatchManager::StartGame(const std::string& key) {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->add_displaychk = false;
    // A stage started by key runs under index 0, which StageFailCount and CrazyLevelSetting both
    // skip, so it neither records failures nor gets easier.
    m_StageIndex = 0;
    StartGame(LoadStageByKey(key));
}

void MatchManager::StartGame() {
    // A stage key in GamePlayConfig wins over its stage index. With no key, a positive index
    // selects that stage from data set 0; otherwise the m_StageIndex and m_DataSet already set are
    // played again.
    if (!GamePlayConfig::CrruntStageKey.empty()) {
        m_DataSet = 0;
        m_StageIndex = GamePlayConfig::CrruntStageIndex;
        StartGame(LoadStageByKey(GamePlayConfig::CrruntStageKey));
    } else {
        if (GamePlayConfig::CrruntStageIndex > 0) {
            m_DataSet = 0;
            m_StageIndex = GamePlayConfig::CrruntStageIndex;
        }
        StartGame(DataManager::LoadStage(m_StageIndex, m_DataSet));
    }
    FirebaseManager& fb = FirebaseManager::Instance();
    fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "begin", m_StageIndex);
    // The load event is sent only while the stage has not been cleared, and splits new players
    // from returning ones.
    if (GameData* gd = Save(); gd && gd->SSD_GetData(m_StageIndex).TotalClearCnt == 0) {
        fb.logEvent(FB_EVENT_NAME::STAGE_LEVEL,
                    GamePlayFirst() ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user, "load", m_StageIndex);
    }
    check_session_check_play = false;
}

void MatchManager::StartGame(std::optional<Stage> stage) {
    // The common end of all starts; callers set m_StageIndex first, since the log, the save
    // lookups and the analytics read it. Returning here comes before any teardown, so a missing
    // record does not disturb the current stage.
    if (!stage) {
        platform::Log::Error("MatchManager: no stage record for stage " + std::to_string(m_StageIndex));
        return;
    }
    SetUpStage(std::move(*stage));
    SetMatchState(MatchState::PrepareGame);
    if (GamePlayConfig::GameMode == GameMode::Stage)
        FirebaseManager::Instance().LogScreen("ThreeMatch Screen ", m_StageIndex);
}

// Replaces the running stage by the given one. The order matters: old activity stops first, then
// objects go back to the pool, and only then is the new record stored and the board rebuilt from
// it.
void MatchManager::SetUpStage(Stage stage) {
    ++m_StagePlay;
    // Must come before Restore_All, or routines and tweens of the old stage could still act on
    // pieces already handed back to the pool.
    StopStageActivity();
    if (ObjectPool* pool = ObjectPool::Instance) pool->Restore_All();
    StageStatics::Reset();
    m_Step = nullptr;  // no step runs behind the goal popup

    // With instant set, music, the goal popup and the gravity check are skipped; the board itself
    // is built in the same way.
    if (!instant) PlayStageMusic(platform::Random::RangeInclusive(0, 1) == 0 ? "play_bgm1" : "play_bgm2");

    // Frees the previous record. RegenMatches holds a raw pointer to the record across frames, so
    // this is valid only because StopStageActivity has already ended that routine.
    m_CSD = std::make_unique<Stage>(std::move(stage));
    // A stage without its own gravity gets it generated from U, the direction that the gravity
    // check further down treats as needing no display.
    if (!m_CSD->isUseGravity) m_CSD->CreateGravity(DROP_DIR::U);

    StepInit();
    VariableInit();
    if (m_ItemMgr) m_ItemMgr->Init();
    if (m_UIMgr) m_UIMgr->UI_Init();
    if (MissionManager* mission = MissionManager::Instance()) mission->MissionSetting(m_CSD.get());
    if (!instant) MissionPopupSetting(m_CSD.get());
    // Fills m_AppearColor, which CrazyLevelSetting then trims or reorders; swapping the two would
    // lose those changes, as StageSetting starts by clearing the list.
    StageSetting(m_CSD.get());
    CrazyLevelSetting();
    BoardSetting(m_CSD.get());

    if (!instant) {
        is_show_gravity = false;
        // Limits the scan to the cells that have an entry in both the record and the board. A
        // single cell whose first direction is not U is enough to turn the gravity display on.
        const size_t cells = std::min<size_t>(m_CSD->DropDirs.size(), MatchDefine::CellCount);
        for (size_t i = 0; i < cells; ++i) {
            const auto& dirs = m_CSD->DropDirs[i];
            if (!dirs.empty() && dirs.front() != DROP_DIR::U) is_show_gravity = true;
        }
    }

    PanelSetting(m_CSD.get());
    // Needs the panels in place, because recolouring looks at rings and feeding cells. Its
    // recolouring passes wait for a frame, so the field is positioned before they run.
    StartCoroutine(RegenMatches(m_CSD.get(), false));
    BoardPosionSetting();
}

// Ends what the previous stage left running: coroutines, delayed calls and tweens of this object
// and its helpers, then those of the cells. Helpers that do not exist are skipped.
void MatchManager::StopStageActivity() {
    auto stop = [](platform::Component* c) {
        if (!c) return;
        c->StopAllCoroutines();
        c->CancelInvoke();
        platform::TweenManager::Kill(c);
    };
    // The driver's swaps, bonus time, recolouring and set-up, and the tweens it hosts (gathers, eating).
    stop(this);
    // The effect runner's rays and blasts, the goal keeper's fail presentation and its screen animations, the
    // screen's collection actions.
    stop(AbilityManager::Instance());
    stop(MissionManager::Instance());
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) {
        stop(ui);
        stop(ui->m_Collection);
    }
    stop(EffectManager::Instance);
    // The cells' bursts, falls and score displays (pieces, layers and effects stop as the pool takes them back).
    for (Board* b : m_ListBoard) {
        stop(b);
        // Tweens are killed by target, so those that move the cell's transform need their own call
        // besides the ones tied to the Board component.
        platform::TweenManager::Kill(b->transform());
    }
    // Flags the stopped routines would have lowered at their end.
    SpecialEffect = false;
    AbilityManager::IsCakeAbility = false;
    isCollectionTime = false;
}

void MatchManager::EndGame() { EndGame(GAMESTATE::WorldMap); }

void MatchManager::EndGame(GAMESTATE state) {
    // Hides the board before leaving; BoardPosionSetting shows it again at the next stage set-up.
    if (platform::GameObject* field = GameField.Get()) field->SetActive(false);
    if (GameManager* gm = GameManager::Instance()) gm->SetGameState(state);
}

// ---- set-up -----------------------------------------------------------------------------------------------------

void MatchManager::StepInit() {
    for (auto& step : m_DicStep)
        if (step) step->Step_Init();
}

// Puts the per-stage counters back to their starting values. Both combo counters begin at 1, not
// 0.
void MatchManager::VariableInit() {
    ComboCnt = 1;
    ComboCntForBonusTime = 1;
    BonusTime10ComboAddBlock = BonusTime20ComboAddBlock = false;
    CountineFail = 0;
    GameScore = 0;
    CreateCnt = 0;
    IsShowComboText = false;
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) ui->ScoreUpdate(0, true);
    FocusInit();
    HintInit();
}

void MatchManager::MissionPopupSetting(Stage* stage) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (!pm) return;
    pm->popup_index = SlotMission;
    pm->Popup_Push();
    if (auto* pop = pm->SlotComponent<MissionPop>(SlotMission)) pop->MissioninfoSetting(stage);
}

void MatchManager::StageSetting(Stage* stage) {
    m_AppearColor.clear();
    if (!stage) return;
    // Flag i stands for colour number i + 1: flags true, false, true give colours 1 and 3.
    for (size_t i = 0; i < stage->appearColor.size(); ++i)
        if (stage->appearColor[i]) m_AppearColor.push_back(static_cast<ColorType>(i + 1));
}

// Eases a stage by its stored run of failures f. Below 3 nothing changes; 3 gives 3 extra moves; 4
// to 6 also move one colour to the end of the list with a reduced m_CrazyColorProb; 7 removes that
// colour. From 8 on there are 5 extra moves and one colour is removed, while a second is moved to
// the end for 8 to 10 and removed from 11.
void MatchManager::CrazyLevelSetting() {
    // Cleared before the early returns, so a value from the previous stage cannot carry over.
    m_CrazyColorProb = 0;
    // Excludes index 0 and the special stages; 10000 itself still counts as a normal stage, 10001
    // does not.
    if (m_StageIndex == 0 || m_StageIndex > SpecialStageFloor || !m_CSD) return;
    GameData* gd = Save();
    if (!gd) return;
    const int f = gd->SSD_GetData(m_StageIndex).FailCount;
    if (f < 3) return;

    MissionManager* mission = MissionManager::Instance();
    auto addMoves = [&](int n) {
        if (mission) mission->MoveAddCnt(MissionManager::MoveAddType::None, n);
    };
    // A colour qualifies if it is in play and is not itself a goal of an order mission, since
    // taking away a goal colour would make the stage harder.
    auto qualifies = [&](ColorType c) {
        if (std::find(m_AppearColor.begin(), m_AppearColor.end(), c) == m_AppearColor.end()) return false;
        if (!m_CSD->isOrderNMission) return true;
        // Compares plain numbers, so the mission kinds for colours must keep the same values as
        // ColorType.
        for (const MissionInfo& m : m_CSD->missionInfo)
            if (static_cast<int>(m.kind) == static_cast<int>(c)) return false;
        return true;
    };
    // The highest qualifying colour, searched while at least five colours are in play.
    auto findQualifying = [&]() -> ColorType {
        for (int id = MatchDefine::MaxColor; id >= 1; --id) {
            // At least five colours are needed before one may be taken, so removal leaves four or
            // more.
            if (m_AppearColor.size() < 5) return ColorType::None;
            if (qualifies(static_cast<ColorType>(id))) return static_cast<ColorType>(id);
        }
        return ColorType::None;
    };
    auto remove = [&](ColorType c) { std::erase(m_AppearColor, c); };
    auto moveLast = [&](ColorType c) {
        remove(c);
        m_AppearColor.push_back(c);
    };

    if (f == 3) {
        addMoves(3);
        return;
    }
    if (f <= 7) {
        addMoves(3);
        // Looked up after the moves are added: a stage with too few colours, or with only goal
        // colours, still gets its extra moves.
        const ColorType c = findQualifying();
        if (c == ColorType::None) return;
        if (f == 7) {
            remove(c);
        } else {
            // Falls with each failure: 7 for f = 4, 5 for f = 5 and 3 for f = 6.
            m_CrazyColorProb = 15 - 2 * f;
            moveLast(c);
        }
        return;
    }
    addMoves(5);
    const ColorType c = findQualifying();
    if (c == ColorType::None) return;
    remove(c);
    // Searches the shortened list. A stage that began with five colours now has four, so this
    // finds none and only the first removal applies.
    const ColorType d = findQualifying();
    if (d == ColorType::None) return;
    if (f >= 11) {
        remove(d);
    } else {
        // The same fall as above, shifted by four failures: 7 for f = 8, 5 for f = 9 and 3 for f =
        // 10.
        m_CrazyColorProb = 23 - 2 * f;
        moveLast(d);
    }
}

void MatchManager::BoardSetting(Stage* stage) {
    for (int y = 0; y < MatchDefine::MaxY; ++y)
        for (int x = 0; x < MatchDefine::MaxX; ++x)
            if (Board* b = GetBoard(x, y)) b->Init(x, y, stage);
    // A second pass, so that all cells have been initialised for this stage before any of them
    // looks at its neighbours.
    for (Board* b : m_ListBoard)
        if (b) b->KeepNeighbours();
    // Clears state shared by all cells; it has to happen before PanelSetting generates the new
    // stage's special panels.
    Board::AddMgrVarClear();
    Board::SpecialPanelDestory();
}

// Builds the panels from the record, then derives from them the belt links, the outline and the
// two drop lists. These later parts read the finished panels, so they cannot move up into the
// loop.
void MatchManager::PanelSetting(Stage* stage) {
    std::vector<Point> outline;
    if (stage) {
        for (int y = 0; y < MatchDefine::MaxY; ++y) {
            for (int x = 0; x < MatchDefine::MaxX; ++x) {
                Board* b = GetBoard(x, y);
                if (!b) continue;
                const int i = x + MatchDefine::MaxX * y;
                for (const PanelData& pd : stage->panels[static_cast<size_t>(i)].listinfo) {
                    switch (pd.paneltype) {
                        case PanelType::JellyBearStart:
                        case PanelType::FoodArrive:
                        case PanelType::Warp_Out:
                        case PanelType::Warp_In:
                        case PanelType::ConveyerBelt:
                            b->GenSpecialPanel(pd.paneltype, pd.defence, pd.value, pd.addData);
                            break;
                        case PanelType::Default_Full:
                            b->DefaultPanel(pd.paneltype, pd.defence, pd.value, pd.addData);
                            // Only cells with a Default_Full panel belong to the outline that the
                            // border is drawn around.
                            outline.push_back(Point{b->X, b->Y});
                            break;
                        default: b->GenPanel(pd.paneltype, pd.defence, pd.value, pd.addData); break;
                    }
                }
            }
        }
    }
    // Done after the loop because a belt's end may lie on a cell that is visited later than its
    // start.
    LinkConveyerBelts();
    // The outline is only drawn: headless auto-play leaves it.
    if (Border* border = m_Border.Get(); border && !EffectManager::Unseen()) border->SetBorderMesh(outline);

    m_ListDropStart.clear();
    for (Board* b : m_ListBoard)
        if (b->isListDrop) m_ListDropStart.push_back(b);
    // Cells marked by isListDrop take precedence; the starts are worked out from the drop
    // directions only when no cell is marked.
    if (m_ListDropStart.empty()) BuildDropStart();

    m_ListDropHead.clear();
    BuildDropHead();
}

// Joins each belt start to the end that carries the same WaropIndex. The inner loop runs on after
// a hit, so if several ends share an index the last one in the list is used.
void MatchManager::LinkConveyerBelts() {
    for (const auto& s : Board::m_ListConveyerBeltPanel) {
        ConveyerBeltPanel* start = s.Get();
        if (!start || start->m_ConveyerBeltInfo.Type != ConveyerBeltType::Start) continue;
        for (const auto& e : Board::m_ListConveyerBeltPanel) {
            const ConveyerBeltPanel* end = e.Get();
            if (end && end->m_ConveyerBeltInfo.Type == ConveyerBeltType::End &&
                end->m_ConveyerBeltInfo.WaropIndex == start->m_ConveyerBeltInfo.WaropIndex)
                start->EndBoard = end->m_Board;
        }
    }
}

namespace {
// The downstream ends reached from b; `path` holds the cells being descended so a loop of feeds ends there.
void CollectDropEnds(Board* b, std::vector<Board*>& path, std::vector<Board*>& result) {
    // The cell is taken off again at the end, so path holds just the current descent. A cell
    // reached along two separate branches is therefore walked twice and may appear twice in the
    // result.
    path.push_back(b);
    std::vector<Board*> own;
    auto descend = [&](Board* n) {
        std::vector<Board*> r;
        // A finished call returns at least one end, so r stays empty only when n is already on the
        // path; n is then recorded as the end and the loop stops. Otherwise the ends found below n
        // are taken and n itself is not.
        if (!Contains(path, n)) CollectDropEnds(n, path, r);
        if (r.empty()) own.push_back(n);
        own.insert(own.end(), r.begin(), r.end());
    };
    if (!b->IsPanelFixed()) {
        for (int i = 0; i < 4; ++i) {
            Board* n = (*b)[i];
            if (!n || n->IsPanelFixed()) continue;
            // A neighbour with several drop directions is not descended into. If one of them
            // matches the direction of b, the chain ends at b.
            if (n->PossibleDrop_Dirs.size() > 1) {
                const auto& dirs = n->PossibleDrop_Dirs;
                if (std::find(dirs.begin(), dirs.end(), b->Drop_Dir()) != dirs.end()) own.push_back(b);
                continue;
            }
            // Drop() is the cell a piece comes from, so only a neighbour that is fed by b lies
            // downstream of it.
            if (n->Drop() != b) continue;
            if (n->m_IsWarpOutBoard && n->Drop_Dir() != b->Drop_Dir()) continue;
            if (b->m_IsWarpInBoard && n->Drop_Dir() == b->Drop_Dir()) continue;
            // A warp exit fed by b in the same direction makes b an end too, and the search still
            // goes on through the exit. The check keeps b from being listed twice by this line.
            if (n->m_IsWarpOutBoard && !Contains(own, b)) own.push_back(b);
            descend(n);
        }
    }
    // A warp entrance continues at its exit, which need not be one of the four neighbours.
    if (b->m_IsWarpInBoard && b->m_WarpOutBoard && !b->m_WarpOutBoard->IsPanelFixed()) descend(b->m_WarpOutBoard);
    // With nothing further down, b is the end of its own chain: if A feeds B and B feeds C, a
    // search from A returns just C.
    if (own.empty()) own.push_back(b);
    path.pop_back();
    result.insert(result.end(), own.begin(), own.end());
}
}  // namespace

std::vector<Board*> MatchManager::FindListDropBoards(Board* b) const {
    std::vector<Board*> path, result;
    if (b) CollectDropEnds(b, path, result);
    return result;
}

// Works out the cells where dropping starts. Cells with several drop directions are taken
// directly; for the others, chains are followed from their top down to their ends.
void MatchManager::BuildDropStart() {
    for (Board* b : m_ListBoard) {
        if (b->IsPanelFixed()) continue;
        if (b->PossibleDrop_Dirs.size() > 1) m_ListDropStart.push_back(b);
        Board* s = b->Drop();
        // A cell without a usable single-direction feeder is the top of a chain, so each chain is
        // searched from there and not again from the cells in the middle.
        if (!s || s->IsPanelFixed() || s->PossibleDrop_Dirs.size() > 1) {
            // Chains can merge and share an end, so one already in the list is not added again.
            for (Board* c : FindListDropBoards(b))
                if (!Contains(m_ListDropStart, c)) m_ListDropStart.push_back(c);
        }
    }
}

// Collects the cells with no real feeder: missing ones and those flagged m_IsCreatorEmpty do not
// count. ShowGravity plays its display on these.
void MatchManager::BuildDropHead() {
    for (Board* b : m_ListBoard) {
        bool fed = false;
        for (Board* s : b->Drops())
            if (s && !s->m_IsCreatorEmpty) fed = true;
        if (!fed) m_ListDropHead.push_back(b);
    }
}

void MatchManager::GenerateNewItems(Stage* stage, bool /*onlyFalling*/) {
    if (!stage) return;
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* b = GetBoard(x, y);
            // Cells that already hold a piece, or cannot take one now, are left alone.
            if (!b || !b->IsNowItemEmpty()) continue;
            const size_t i = static_cast<size_t>(x + MatchDefine::MaxX * y);
            b->GenItem(stage->items[i], stage->colors[i], 0, false, false, false);
        }
    }
}

// Fills the board, waits a frame and then recolours until no ready-made lines are left, before
// handing over to start_Shuffling.
platform::Routine MatchManager::RegenMatches(Stage* stage, bool onlyFalling) {
    if (!stage) co_return;
    GenerateNewItems(stage, onlyFalling);
    co_await platform::WaitFrame();
    int passes = 0;
    // A new colour can complete a line somewhere else, so passes repeat until one changes nothing.
    // The limit stops a layout that keeps producing lines from looping forever; the board is then
    // used as it is.
    while (MatchsCheckAndChange(stage, 2)) {
        if (++passes >= MaxRegenPasses) {
            platform::Log::Error("MatchManager: stage " + std::to_string(m_StageIndex) + " still has lines after " +
                                 std::to_string(MaxRegenPasses) + " recolouring passes");
            break;
        }
    }
    start_Shuffling();
}

// Makes one pass and returns whether a colour really changed. New colours take effect at once, so
// cells visited later in the pass already see them.
bool MatchManager::MatchsCheckAndChange(Stage* stage, int /*matches*/) {
    bool changed = false;
    auto recolour = [&](Item* item) {
        const ColorType before = item->m_Color;
        item->SetColorRandomOther();
        // A piece that got its old colour back does not count as a change; otherwise a piece with
        // no other colour to take would keep the passes going up to the limit.
        if (item->m_Color != before) changed = true;
    };
    for (int y = 0; y < MatchDefine::MaxY; ++y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x) {
            Board* b = GetBoard(x, y);
            if (!b) continue;
            const size_t i = static_cast<size_t>(x + MatchDefine::MaxX * y);
            // Only cells the stage marks as Rnd are recoloured here, so colours fixed by the stage
            // stay even when they form a line.
            if (stage->colors[i] == ColorType::Rnd && b->m_Item && !b->FindMatchesAround(2).empty())
                recolour(b->m_Item.Get());
            if (!b->m_IsRingBoard) continue;
            const RingPanel* ring = b->GetPanel<RingPanel>();
            if (!ring) continue;
            auto pull = [&](Board* feeder) {
                // A piece waiting to fall into a ring must not start with the ring's own colour.
                // Unlike the check above, this also recolours a feeder whose colour the stage has
                // fixed.
                if (feeder && feeder->m_Item && feeder->m_Item->m_Color == ring->m_Color) recolour(feeder->m_Item.Get());
            };
            if (b->PossibleDrop_Dirs.size() > 1) {
                for (Board* feeder : b->Drops()) pull(feeder);
            } else {
                pull(b->Drop());
            }
        }
    }
    return changed;
}

// Centres the used part of the board between the screen's top and bottom anchors, after counting
// the empty columns and rows along each edge.
void MatchManager::BoardPosionSetting() {
    platform::GameObject* field = GameField.Get();
    if (field) field->SetActive(true);

    auto isEmpty = [this](int x, int y) {
        // A position without a cell counts as not empty.
        Board* b = GetBoard(x, y);
        return b && b->GetPanel<EmptyPanel>() != nullptr;
    };
    auto columnEmpty = [&](int x) {
        for (int y = 0; y < MatchDefine::MaxY; ++y)
            if (!isEmpty(x, y)) return false;
        return true;
    };
    auto rowEmpty = [&](int y) {
        for (int x = 0; x < MatchDefine::MaxX; ++x)
            if (!isEmpty(x, y)) return false;
        return true;
    };
    int left = 0, right = 0, top = 0, bottom = 0;
    // Margins stay 0 when all cells are empty, as there is no used area to centre on. The test is
    // also true for a board with no cells at all.
    const bool allEmpty =
        std::all_of(m_ListBoard.begin(), m_ListBoard.end(), [&](Board* b) { return isEmpty(b->X, b->Y); });
    if (!allEmpty) {
        while (columnEmpty(left)) ++left;
        while (columnEmpty(MatchDefine::MaxX - 1 - right)) ++right;
        while (rowEmpty(top)) ++top;
        while (rowEmpty(MatchDefine::MaxY - 1 - bottom)) ++bottom;
    }
    TopEmptyCnt = top;
    BottomEmptyCnt = bottom;

    // The anchors belong to the screen: seen through the interface camera, then found again on the board's.
    const GameManager* game = GameManager::Instance();
    const platform::Camera* uiCam = game ? game->UICamera.Get() : nullptr;
    const platform::Camera* boardCam = game ? game->MatchCamera.Get() : nullptr;
    // Gives the anchor's height in the board camera's world. A missing anchor yields 0, and
    // without both cameras the anchor's own world height is used.
    auto boardHeight = [uiCam, boardCam](const platform::Ref<platform::GameObject>& anchor) {
        const platform::GameObject* a = anchor.Get();
        if (!a) return 0.f;
        const platform::Vector3 p = a->transform()->position();
        if (!uiCam || !boardCam) return p.y;
        return boardCam->ScreenToWorld(uiCam->WorldToScreen(p)).y;
    };
    float topY = 0, bottomY = 0;
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) {
        topY = boardHeight(ui->Top_Point);
        bottomY = boardHeight(ui->Bottom_Point);
    }
    const float half = MatchDefine::BoardWidth * 0.5f;
    // With no margins column 4 lands on x = 0. With left = 2 and right = 0 the result is -Pitch -
    // 4 * Pitch, so column 5 lands there instead and the used columns are centred.
    const float x = static_cast<float>(right - left) * half - 4 * Pitch;
    // The same idea for rows, which run downwards, so the signs are reversed: with top = 2 and
    // bottom = 0 row 5 sits at the midpoint of the anchors. The two small constants add up to a
    // shift of 0.1 upwards.
    const float y = static_cast<float>(top - bottom) * half - 0.3f + (topY + bottomY) * 0.5f + 0.4f + 4 * Pitch;
    if (!field) return;
    field->transform()->SetPosition({x, y, 0});
    // Reads the field's position to place the clip, so it has to follow SetPosition.
    ClipToUsedCells(field, left, right, top, bottom);
}

// ---- end of stage -----------------------------------------------------------------------------------------------

void MatchManager::ShowGravity() {
    // The flag comes from SetUpStage, which raises it when some cell's first drop direction is not
    // U.
    if (!is_show_gravity) return;
    for (Board* b : m_ListDropHead)
        if (GravityDisplayer* g = b->m_GravityDisplayer.Get()) g->Play();
}

// Tutorials belong to data set 0 only. Play begins in either case, which starts the matching step.
void MatchManager::TutorialCheck() {
    if (m_DataSet == 0 && TutorialManager::Instance) TutorialManager::Instance->StartTutorial(m_StageIndex);
    SetMatchState(MatchState::Playing);
}

void MatchManager::GameOverCheck() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) {
        pm->popup_index = SlotGameOver;
        pm->Popup_Push();
    }
}

// Keeps the number of failures in a row for this stage: a fail adds one and a clear sets it to 0.
// CrazyLevelSetting reads it at the next set-up.
void MatchManager::StageFailCount(bool isfail) {
    if (m_StageIndex == 0) return;
    GameData* gd = Save();
    if (!gd) return;
    SSD record = gd->SSD_GetData(m_StageIndex);
    record.FailCount = isfail ? record.FailCount + 1 : 0;
    // The record changed above is a local copy, so the new count is lost unless it is saved back.
    gd->SSD_Save(m_StageIndex, record);
}

void MatchManager::Anlytics_BonusTime() {
    const int moves = m_CSD ? m_CSD->limit_Move : 0;
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::move, moves, m_StageIndex);
}

void MatchManager::Analytics_GameEnd(bool isClear) {
    // Other game modes add nothing to the play, clear and fail totals and send no events from
    // here.
    if (GamePlayConfig::GameMode != GameMode::Stage) return;
    FirebaseManager& fb = FirebaseManager::Instance();
    GameData* gd = Save();
    const int stage = m_StageIndex;
    if (gd) gd->SSD_TotalPlayCnt_Plus(stage);
    fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "play", stage);
    if (isClear) {
        // The total after this clear; 1 marks the first one, and without save data it stays 0, so
        // the first-clear events are not sent.
        const int clears = gd ? gd->SSD_TotalClearCnt_Plus(stage) : 0;
        fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "clear", stage);
        fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::score, GameScore, stage);
        const int64_t score = GameScore;
        // A clear is worth one star, plus one for each threshold reached: a score that reaches
        // scoreStar2 but not scoreStar3 gives 2. Without a stage record the result is 1.
        const int stars = 1 + (m_CSD && score >= m_CSD->scoreStar2 ? 1 : 0) + (m_CSD && score >= m_CSD->scoreStar3 ? 1 : 0);
        fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::star, stars, stage);
        if (clears == 1) {
            fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "clearcount", stage);
            fb.logEvent(FB_EVENT_NAME::STAGE_LEVEL,
                        GamePlayFirst() ? FB_EVENT_PARAM_NAME::newuser : FB_EVENT_PARAM_NAME::user, "clear", stage);
        }
        if (stage == 15) {
            fb.logEvent(FB_EVENT_NAME::STAGE_15_CLEAR, FB_EVENT_PARAM_NAME::user, "check", stage);
            platform::Attribution::TrackEvent(platform::Settings::GetString(RetentionTokenKey));
        }
        if (stage == 10) fb.logEvent(FB_EVENT_NAME::STAGE_10_CLEAR, FB_EVENT_PARAM_NAME::user, "check", stage);
    } else {
        if (gd) gd->SSD_TotalFailCnt_Plus(stage);
        fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::behavior, "fail", stage);
    }
    // Adds up the uses of all items in CashUseCnt; the event is sent only if at least one was
    // used.
    int used = 0;
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance)
        for (int n : ui->CashUseCnt) used += n;
    if (used > 0) fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::useitem, used, stage);
}

void MatchManager::MatchBrust(const std::vector<Board*>& boards) {
    for (Board* b : boards) {
        if (!b->m_isMatchBrust) continue;
        // Lowered before the burst, so a cell listed twice, for example where two lines cross,
        // bursts once.
        b->m_isMatchBrust = false;
        Item* item = b->m_Item.Get();
        // A cast from a null item gives null, so a cell without a piece counts as no line piece
        // and gets no delay.
        const bool line = dynamic_cast<LineXItem*>(item) || dynamic_cast<LineYItem*>(item) || dynamic_cast<LineCItem*>(item);
        b->Brust(false, line && !instant ? LineBurstDelay : 0.0f, false, true);
    }
}

// ---- cell queries -----------------------------------------------------------------------------------------------

Board* MatchManager::GetNormalItemBoard() const {
    const std::vector<Board*> candidates = GetItemBoards<NormalItem>();
    // Returned early because there would be no valid index to draw from an empty list.
    if (candidates.empty()) return nullptr;
    return candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
}

// Picks up to cnt different cells at random, leaving out pieces that are bursting or falling.
std::vector<Board*> MatchManager::GetNormalItemBoards(int cnt) const {
    std::vector<Board*> candidates;
    for (Board* b : GetItemBoards<NormalItem>())
        if (!b->m_ItemBrusting && !b->m_DropAnim) candidates.push_back(b);
    std::vector<Board*> chosen;
    // Capped at the number of candidates, as the loop below redraws on a repeat and could not end
    // if it wanted more: asking for 5 with 3 available returns those 3. A negative cnt counts as
    // 0.
    const size_t want = std::min(candidates.size(), static_cast<size_t>(std::max(cnt, 0)));
    while (chosen.size() < want) {
        Board* b = candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
        if (!Contains(chosen, b)) chosen.push_back(b);
    }
    return chosen;
}

// Returns the first cell in board order, row by row, whose special piece can burst and is not
// bursting yet, or null when there is none.
Board* MatchManager::GetSpecialItem() const {
    for (Board* b : m_ListBoard) {
        if (!b->IsPanelItemExist() || !b->IsPanelItemBrust() || b->m_ItemBrusting) continue;
        Item* it = b->m_Item.Get();
        // Most cells hold a plain piece, which is none of the special kinds: one type test settles them.
        if (!it || dynamic_cast<NormalItem*>(it)) continue;
        if (dynamic_cast<LineXItem*>(it) || dynamic_cast<LineYItem*>(it) || dynamic_cast<LineCItem*>(it) ||
            dynamic_cast<BombItem*>(it) || dynamic_cast<RainbowItem*>(it) || dynamic_cast<ButterFlyItem*>(it) ||
            dynamic_cast<BonusCrossItem*>(it) || dynamic_cast<BonusBombItem*>(it))
            return b;
    }
    return nullptr;
}

void MatchManager::GoToEditor() { platform::SceneManager::LoadScene("EditorMode"); }

// ---- parts completed with the swap and score rules --------------------------------------------------------------

void MatchManager::FocusInit() {
    // Drops the focus and puts the pieces back to normal size; pieces that no longer exist are
    // skipped.
    m_IsFocus = false;
    for (const auto& item : List_FocusItem)
        if (Item* it = item.Get()) {
            // The tween has to go first, or it would overwrite the scale set on the next line.
            platform::TweenManager::Kill(it->transform());
            it->transform()->SetLocalScale(platform::Vector3::one());
        }
    List_FocusItem.clear();
}

// Does for the hint what FocusInit does for the focus, and withdraws the offer so that a new hint
// can be chosen.
void MatchManager::HintInit() {
    m_HintOffer = false;
    for (const auto& item : List_HintItem)
        if (Item* it = item.Get()) {
            platform::TweenManager::Kill(it->transform());
            it->transform()->SetLocalScale(platform::Vector3::one());
        }
    List_HintItem.clear();
}

