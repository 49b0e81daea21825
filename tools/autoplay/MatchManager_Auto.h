#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "tools/autoplay/AutoPlayResultData.h"

class UI_AutoCover;

// The stage driver of the auto-play scene: takes every move from the move-choosing player, resolves swaps in one
// frame, runs bonus time and the recolouring without waits, banners or sounds, opens no popup at clear or fail,
// replays each stage `AutoPlayManager::LoopCount` times and moves on for `AutoPlayManager::PlayStage` stages,
// keeping one statistics record per stage.
class MatchManager_Auto : public MatchManager {
public:
    // The live score, combo and burst rules, run instant.
    MatchManager_Auto() {
        instant = true;
        bonusComboFirstColour = BonusComboFirstColour;
        bonusComboSecondColour = BonusComboSecondColour;
    }

    UI_AutoCover* AutoCover = nullptr;
    // The record of the stage being played (none before the first run).
    std::optional<AutoPlayResultData> CurrentResultData;
    // The finished records in the order their stages ended.
    std::vector<AutoPlayResultData> AutoPlayResultDatas;
    // The stage's move limit when its record was opened; written back before every replay.
    int32_t limitMove = 0;
    // Stop request from the overlay; cleared at the start of every run.
    static inline bool IsAutoStop = false;

    // What this tester adds to the driver. Every run is seeded from BatchSeed, its stage and its run number, so a
    // run plays the same whatever ran before it in the process.
    static inline uint32_t BatchSeed = 0;
    // Frames without progress (score, moves, match state) after which a run is ended and counted as stuck.
    static inline int WatchdogFrames = 3600;
    // Game seconds a run frame stands for (the headless step), so run times do not depend on the machine.
    static constexpr double FrameSeconds = 1.0 / 60.0;
    // Seconds between a run's end and the next start.
    static constexpr float NextRunDelay = 0.1f;
    // The seed of run `run` (1 and up) of `stage` (a number, or the hash of a stage key) in batch `batch`.
    static uint32_t RunSeed(uint32_t batch, uint32_t stage, int run);

    // Called when the driver goes, before its records do (the batch writes what it has).
    std::function<void()> BeforeDestroy;
    // The batch has played its stages (or stopped); nothing more starts.
    bool BatchEnded() const { return m_BatchEnded; }
    // Forgets every record so that the next StartGame opens a new batch.
    void BeginBatch();

    void SetMatchState(MatchState state) override;
    void StartGame(std::optional<Stage> stage) override;
    using MatchManager::StartGame;
    platform::Routine Co_Shuffling() override;
    void HintOffer() override;
    platform::Routine Co_StopHint() override;

    // The next run 0.1 s later: the next stage by number or by key, or the same record again.
    platform::Routine DelayStartGame(int stageIndex);
    platform::Routine DelayStartGame(std::string stageKey);
    platform::Routine ReStartGame();
    // Colour of the piece one and two cells from A's cell in `dir` (None without a cell or a piece).
    ColorType GetItemColor(Item* A, SQR_DIR dir) const;
    ColorType GetItemColor2(Item* A, SQR_DIR dir) const;

    // Bonus-time waves that bring back the first and the second colour.
    static constexpr int BonusComboFirstColour = 11;
    static constexpr int BonusComboSecondColour = 21;
    // Recolouring passes after which a board still without a move fails the run.
    static constexpr int ShuffleLimit = 1000;

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class RunEnd { Clear, Fail, Stuck };
    // Books the run that has just ended and starts what follows.
    void EndRun(RunEnd how);
    // Shows the record's figures on the overlay.
    void ShowRecord(const AutoPlayResultData& r);
    // The stars the score of the run reaches.
    int Stars() const;

    bool m_BatchEnded = false;
    bool m_RunOpen = false;
    int64_t m_RunFrames = 0;
    int m_IdleFrames = 0;
    int m_MovesLeftAtClear = 0;
    // What the watchdog compares frame to frame.
    int m_LastScore = -1;
    int m_LastMoves = -1;
    MatchState m_LastState = MatchState::PrepareGame;
    // The stage record every run of the series starts from.
    std::optional<Stage> m_SeriesStage;
    std::string m_StageKey;
};
