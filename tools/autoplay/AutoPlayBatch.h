#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/object/Component.h"
#include "tools/autoplay/AutoPlayReport.h"

class MatchManager_Auto;

// What an auto-play scene plays.
struct AutoPlayBatchConfig {
    int stage = 1;          // the first stage (1 and up)
    int runs = 1;           // runs per stage
    int stages = 1;         // stages per batch
    std::vector<uint32_t> seeds{0};
    std::string reportPath; // empty: no file
    bool quitWhenDone = true;
    int watchdogFrames = 3600;
};

// What the batches of one process have played so far; it outlives the scene copies they play in.
struct AutoPlayBatchProgress {
    AutoPlayReport report;
    size_t seedIndex = 0;
    int64_t startedAt = 0;  // steady-clock ticks when the first batch began (wall time goes to stdout only)
    bool active = false;    // a batch of these settings is under way
    bool finished = false;  // every batch has ended and the report is written
    bool reportFailed = false;  // the report file could not be written
};

// Starts the auto-play scene's batches: the first run of the configured stage, one batch per seed, each in a fresh
// copy of the scene (so a seed plays the same whatever was played before it in the process); when the last batch
// ends (or the scene goes, as after the stop button) it writes the report and sums it up on stdout.
class AutoPlayBatch : public platform::Component {
public:
    using Config = AutoPlayBatchConfig;
    // What the next auto-play scene plays (set by the command line before the scene loads).
    static inline Config Settings;

    // The driver whose batches this plays (null once it is gone).
    MatchManager_Auto* Driver = nullptr;
    void SetDriver(MatchManager_Auto* driver);
    Config config;

    using Progress = AutoPlayBatchProgress;
    static inline Progress State;
    // Back to no batch (tests).
    static void ResetStatics();

    // The report so far (the finished batches).
    static const AutoPlayReport& Report() { return State.report; }
    // Every batch has ended.
    static bool Done() { return State.finished; }
    // The report file was asked for and could not be written (the process then ends with a failure).
    static bool ReportFailed() { return State.reportFailed; }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void BeginSeed();
    // Left part-way (the driver or this object goes): adds the runs finished so far, then Finish.
    void Flush();
    // Writes the report file and the summary (once).
    void Finish();
    // This scene copy hands the next seed to a fresh one: its teardown writes nothing.
    bool handingOver = false;
};
