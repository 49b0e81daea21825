/*
 * Plays stages over and over without a person and books how each run ended. StartGame seeds the
 * random stream, sets up the stage and opens a run; the match state then drives the steps, while
 * HintOffer supplies the swaps. A clear, a fail or the watchdog in Update leads to EndRun, which
 * closes the run, updates the record and starts a delayed coroutine for a replay or the next
 * stage. Runs are booked only while m_RunOpen is set. CurrentResultData holds the current series,
 * and a copy goes to AutoPlayResultDatas when that series ends.
 */
#include "tools/autoplay/MatchManager_Auto.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/items/JellyMon.h"
#include "board/items/NormalItem.h"
#include "core/data/DataManager.h"
#include "core/pool/ObjectPool.h"
#include "engine/MissionManager.h"
#include "engine/StageStatics.h"
#include "engine/steps/BaseStep.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "services/FirebaseManager.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/UI_AutoCover.h"
#include "ui/GameManager.h"
#include "ui/GamePlayConfig.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/Popup_Manager.h"

namespace {
// The previous hash feeds each round, so the order of the values matters. Overflow wraps, as
// defined for unsigned arithmetic.
uint32_t Mix(uint32_t h, uint32_t v) {
    // One round of a 32-bit avalanche per value.
    h ^= v + 0x9e3779b9u + (h << 6) + (h >> 2);
    h ^= h >> 16;
    h *= 0x7feb352du;
    h ^= h >> 15;
    h *= 0x846ca68bu;
    h ^= h >> 16;
    return h;
}

// 32-bit FNV-1a over the key's bytes. Reading them as unsigned char keeps bytes above 127 from
// being sign-extended, so the result does not depend on whether char is signed.
uint32_t KeyHash(const std::string& key) {
    uint32_t h = 2166136261u;
    for (unsigned char c : key) h = (h ^ c) * 16777619u;
    return h;
}

// The cast also accepts classes derived from NormalItem. `b` must not be null.
bool IsPlainPiece(const Board* b) { return b->m_Item && dynamic_cast<NormalItem*>(b->m_Item.Get()); }
}  // namespace

// Changing the start value or the order of the mixes changes the seeds, so runs of an earlier
// batch would no longer replay.
uint32_t MatchManager_Auto::RunSeed(uint32_t batch, uint32_t stage, int run) {
    return Mix(Mix(Mix(0x5eedu, batch), stage), static_cast<uint32_t>(run));
}

void MatchManager_Auto::BeginBatch() {
    CurrentResultData.reset();
    AutoPlayResultDatas.clear();
    m_BatchEnded = false;
    m_RunOpen = false;
    m_SeriesStage.reset();
}

// ---- first run and per frame ------------------------------------------------------------------------------------

void MatchManager_Auto::Start() {
    MatchManager::Start();
    if (AutoCover) AutoCover->Display(AutoPlayManager::LoopCount, 0, 0, 0);
}

void MatchManager_Auto::Update() {
    MatchManager::Update();
    if (!m_RunOpen) return;
    ++m_RunFrames;
    const int moves = m_CSD ? m_CSD->limit_Move : 0;
    // Any change in score, moves or state counts as progress and restarts the idle count. With the
    // default of 3600, the 3600th unchanged frame in a row ends the run, which is 60 game seconds
    // at 1/60 s per frame.
    if (GameScore != m_LastScore || moves != m_LastMoves || m_MatchState != m_LastState) {
        m_LastScore = GameScore;
        m_LastMoves = moves;
        m_LastState = m_MatchState;
        m_IdleFrames = 0;
        return;
    }
    if (++m_IdleFrames < WatchdogFrames) return;
    platform::Log::Warning("auto-play: run " + std::to_string(CurrentResultData ? CurrentResultData->TotalCount : 0) +
                           " of stage " + std::to_string(m_StageIndex) + " made no progress for " +
                           std::to_string(WatchdogFrames) + " frames; counted as stuck");
    // The old run is halted before EndRun, because EndRun may already start the coroutine for the
    // next one.
    StopStageActivity();
    m_Step = nullptr;
    EndRun(RunEnd::Stuck);
}

void MatchManager_Auto::OnDestroy() {
    // Moving the hook into a local before calling it keeps it from being run from the member
    // again. It runs before the base class tears down, while the records still exist.
    if (auto hook = std::move(BeforeDestroy)) hook();
    MatchManager::OnDestroy();
}

// ---- run start --------------------------------------------------------------------------------------------------

void MatchManager_Auto::StartGame(std::optional<Stage> stage) {
    if (!stage) {
        platform::Log::Error("auto-play: no stage record for stage " + std::to_string(m_StageIndex));
        return;
    }
    if (AutoPlayManager::LoopCount < 1 || AutoPlayManager::PlayStage < 1) {
        platform::Log::Error("auto-play: the run count and the stage count must be at least 1 (runs " +
                             std::to_string(AutoPlayManager::LoopCount) + ", stages " +
                             std::to_string(AutoPlayManager::PlayStage) + ")");
        return;
    }
    if (m_BatchEnded) return;
    IsAutoStop = false;
    // EndRun leaves TotalCount at the number of the next run. With a LoopCount of 5 it is 6 after
    // the fifth run, so the series is over and a new record opens if stages remain. During a
    // series the existing record and stage copy are kept.
    const bool seriesOver = CurrentResultData && CurrentResultData->TotalCount > AutoPlayManager::LoopCount;
    if (!CurrentResultData || (seriesOver && static_cast<int>(AutoPlayResultDatas.size()) < AutoPlayManager::PlayStage)) {
        limitMove = stage->limit_Move;
        CurrentResultData = AutoPlayResultData{};
        m_SeriesStage = *stage;
        if (m_StageIndex == 0) m_StageKey = GamePlayConfig::CrruntStageKey;
    }
    // Stage index 0 means the stage is named by its key, so the key's hash takes the place of the
    // number in the seed.
    const uint32_t stageId = m_StageIndex != 0 ? static_cast<uint32_t>(m_StageIndex) : KeyHash(m_StageKey);
    platform::Random::SetSeed(RunSeed(BatchSeed, stageId, CurrentResultData->TotalCount));

    // The player's candidates and refusals name the pieces of the last board.
    if (AutoPlayManager* player = AutoPlayManager::Instance) player->MachDataClear();
    // The record is moved from here, so the move limit and the series copy have to be taken above.
    SetUpStage(std::move(*stage));

    // The run is opened before Playing is set, since EndRun ignores a result that arrives while no
    // run is open.
    m_RunOpen = true;
    m_RunFrames = 0;
    m_IdleFrames = 0;
    // A score of 0 differs from -1, so the first Update of the run registers progress.
    m_LastScore = -1;
    m_MovesLeftAtClear = 0;
    SetMatchState(MatchState::PrepareGame);
    FirebaseManager::Instance().LogScreen("Auto Play Screen", -1);
    SetMatchState(MatchState::Playing);
}

// ---- match state and statistics ---------------------------------------------------------------------------------

void MatchManager_Auto::SetMatchState(MatchState state) {
    // The state is stored before the switch because the calls below may change it again. The
    // checks after the switch use the parameter, not the member, for the same reason.
    m_MatchState = state;
    switch (state) {
        case MatchState::Playing: SetStep(StepType::Matching); break;
        case MatchState::Shuffling: StartCoroutine(Co_Shuffling()); break;
        case MatchState::BonusTime:
            // Read before BonusTime() runs, so the booked figure is the number of moves left when
            // the goals were met.
            m_MovesLeftAtClear = m_CSD ? m_CSD->limit_Move : 0;
            Anlytics_BonusTime();
            BonusTime();
            break;
        default: break;
    }
    // Without a move-choosing player the state still changes, but no result is booked.
    if (!AutoPlayManager::Instance) return;
    if (state == MatchState::GameClear) EndRun(RunEnd::Clear);
    if (state == MatchState::GameFail) EndRun(RunEnd::Fail);
}

int MatchManager_Auto::Stars() const {
    if (!m_CSD) return 0;
    int stars = 0;
    // With thresholds 1000, 2000 and 3000, a score of 2500 passes two tests and gives 2 stars.
    // Reaching a threshold exactly counts.
    for (int64_t threshold : {m_CSD->scoreStar1, m_CSD->scoreStar2, m_CSD->scoreStar3})
        if (GameScore >= threshold) ++stars;
    return stars;
}

void MatchManager_Auto::ShowRecord(const AutoPlayResultData& r) {
    if (!AutoCover) return;
    // TotalCount already names the next run: at 5, four runs are done, and 60 s of play time gives
    // an average of 15 s. Stuck runs are shown as failures.
    const int done = r.TotalCount - 1;
    AutoCover->Display(AutoPlayManager::LoopCount, r.Success, r.Failure + r.Stuck,
                       done > 0 ? r.PlayTimeTotal / static_cast<float>(done) : 0.f);
}

void MatchManager_Auto::EndRun(RunEnd how) {
    // Closing the run first means a second result for the same run, such as a fail after a clear,
    // is dropped.
    if (!m_RunOpen || !CurrentResultData) return;
    m_RunOpen = false;
    AutoPlayResultData& r = *CurrentResultData;
    switch (how) {
        case RunEnd::Clear: r.AddClear(GameScore, Stars(), m_MovesLeftAtClear); break;
        case RunEnd::Fail: ++r.Failure; break;
        case RunEnd::Stuck: ++r.Stuck; break;
    }
    // Decided before TotalCount is rewritten below, while it is still the number of the run just
    // ended. With a LoopCount of 5, run 4 gives 5 < 5 and replays; run 5 gives 5 < 6 and ends the
    // series.
    const bool over = AutoPlayManager::LoopCount < r.TotalCount + 1 || IsAutoStop;
    r.TotalCount = r.Runs() + 1;
    r.PlayFrames += m_RunFrames;
    // Recomputed from the whole frame count instead of adding up floats, so rounding errors do not
    // build up over a long series.
    r.PlayTimeTotal = static_cast<float>(static_cast<double>(r.PlayFrames) * FrameSeconds);
    if (!over) {
        ShowRecord(r);
        StartCoroutine(ReStartGame());
        return;
    }
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop(-1);
    r.Stage = m_StageIndex;
    // This stores a copy. The notes and averages written below go to the list entry and leave
    // CurrentResultData as it is.
    AutoPlayResultDatas.push_back(r);
    auto endBatch = [this](const AutoPlayResultData& last) {
        for (AutoPlayResultData& rec : AutoPlayResultDatas) rec.FinishAverage();
        ShowRecord(last);
        m_BatchEnded = true;
    };
    if (IsAutoStop) {
        AutoPlayResultDatas.back().Note = "stopped by the tester";
        endBatch(r);
        return;
    }
    if (static_cast<int>(AutoPlayResultDatas.size()) < AutoPlayManager::PlayStage) {
        if (m_StageIndex != 0) {
            const int next = m_StageIndex + 1;
            // The next stage is looked up before m_StageIndex moves, so a batch that ends here
            // still points at the last stage played.
            if (!DataManager::LoadStage(next, 0)) {
                AutoPlayResultDatas.back().Note = "stage " + std::to_string(next) + " has no stage record; the batch ends here";
                endBatch(r);
                return;
            }
            m_StageIndex = next;
            StartCoroutine(DelayStartGame(m_StageIndex));
        } else {
            StartCoroutine(DelayStartGame(m_StageKey));
        }
        return;
    }
    endBatch(r);
}

// ---- the next run -----------------------------------------------------------------------------------------------

platform::Routine MatchManager_Auto::ReStartGame() {
    co_await platform::WaitSeconds(NextRunDelay);
    if (!m_SeriesStage) co_return;
    // Works on a copy, because StartGame moves from its argument and m_SeriesStage must serve the
    // later replays too.
    Stage stage = *m_SeriesStage;
    stage.limit_Move = limitMove;
    StartGame(std::optional<Stage>(std::move(stage)));
}

platform::Routine MatchManager_Auto::DelayStartGame(int stageIndex) {
    co_await platform::WaitSeconds(NextRunDelay);
    GamePlayConfig::GameMode = GameMode::Stage;
    MatchManager::StartGame(stageIndex, 0);
}

// The key is taken by value so that it lives in the coroutine's own frame across the wait.
platform::Routine MatchManager_Auto::DelayStartGame(std::string stageKey) {
    co_await platform::WaitSeconds(NextRunDelay);
    MatchManager::StartGame(stageKey);
}

// ---- moves ------------------------------------------------------------------------------------------------------

void MatchManager_Auto::HintOffer() {
    if (m_HintOffer) return;
    if (AutoPlayManager* player = AutoPlayManager::Instance) {
        player->FindMachDatas();
        // The player's move comes first. Only when there is no player, or it offers nothing, does
        // the code below mark hint pieces; m_HintOffer then blocks further offers while it is set.
        if (const AutoMatchData* d = player->GetAutoMatchData()) {
            Item::Swap_A = d->SwapA;
            Item::Swap_B = d->SwapB;
            StartCoroutine(Coroutine_Switching(d->SwapA, d->SwapB));
            return;
        }
    }
    const std::vector<Board*> list = GetHintBoard();
    if (list.empty()) return;
    for (Board* b : list)
        if (Item* piece = b ? b->m_Item.Get() : nullptr) List_HintItem.emplace_back(piece);
    m_HintOffer = true;
    StartCoroutine(Co_StopHint());
}

platform::Routine MatchManager_Auto::Co_StopHint() {
    while (m_StepType == StepType::Wait) co_await platform::WaitFrame();
    HintInit();
}

// ---- recolouring and focus --------------------------------------------------------------------------------------

platform::Routine MatchManager_Auto::Co_Shuffling() {
    int counter = 0;
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) ui->ShufflingText();
    co_await platform::WaitSeconds(0);
    for (;;) {
        RecolourPass();
        const bool stillNone = ShufflingCheck();
        if (counter >= ShuffleLimit) break;
        ++counter;
        // A move found on the first pass leaves the counter at 1, and play goes on through
        // Playing. A counter that reaches ShuffleLimit fails the run instead.
        if (!stillNone) break;
    }
    for (Board* b : m_ListBoard)
        if (IsPlainPiece(b)) b->m_MatchingCheck = true;
    co_await platform::WaitSeconds(0);
    if (counter == ShuffleLimit) {
        if (MissionManager* mission = MissionManager::Instance()) mission->m_FailType = FailType::ShufflingOver;
        SetStep(StepType::Fail);
        co_return;
    }
    SetMatchState(MatchState::Playing);
}

// ---- colour look-ups --------------------------------------------------------------------------------------------

ColorType MatchManager_Auto::GetItemColor(Item* A, SQR_DIR dir) const {
    const Board* n = A && A->m_Board ? (*A->m_Board)[dir] : nullptr;
    return n && n->m_Item ? n->m_Item->m_Color : ColorType::None;
}

ColorType MatchManager_Auto::GetItemColor2(Item* A, SQR_DIR dir) const {
    // Takes two steps in the same direction, and a missing cell at either step yields None.
    const Board* n = A && A->m_Board ? (*A->m_Board)[dir] : nullptr;
    n = n ? (*n)[dir] : nullptr;
    return n && n->m_Item ? n->m_Item->m_Color : ColorType::None;
}
