#pragma once
#include <array>
#include <cstdint>
#include <string>

// The statistics of one stage's series of auto-play runs.
struct AutoPlayResultData {
    // The stage index, written when the series ends (0 for a stage played by key).
    int32_t Stage = 0;
    // The number of the run in progress: Success + Failure + Stuck + 1.
    int32_t TotalCount = 1;
    int32_t Success = 0;
    int32_t Failure = 0;
    float SuccessRate = 0;
    int32_t MaxScore = 0;
    // 0 while no run was cleared.
    int32_t MinScore = 0;
    int32_t TotalScore = 0;
    // TotalScore / Success with the fraction dropped; written for every record when the batch ends.
    float AverageScore = 0;
    int32_t TotalStar = 0;
    float AverageStar = 0;
    // Seconds of game time spent in the runs (frames at the headless step), each from its start to its end.
    float PlayTimeTotal = 0;

    // What the report adds. Runs ended by the watchdog (no progress for its frame limit).
    int32_t Stuck = 0;
    // Stars of the cleared runs: how many runs reached 0, 1, 2 and 3 of the stage's score thresholds.
    std::array<int32_t, 4> StarCounts{};
    // Moves left when each cleared run met its goals: sum and sum of squares (for the mean and the spread).
    int64_t MovesLeftSum = 0;
    int64_t MovesLeftSquares = 0;
    // Frames of all runs (PlayTimeTotal is these at the headless step).
    int64_t PlayFrames = 0;
    // Why the batch ended after this record, when not by its stage count (empty otherwise).
    std::string Note;

    // Runs ended so far.
    int32_t Runs() const { return Success + Failure + Stuck; }
    // Records a cleared run.
    void AddClear(int score, int stars, int movesLeft);
    // TotalScore / Success (whole-number quotient), 0 without a cleared run.
    void FinishAverage();
};
