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

// Starts the auto-play scene's batches: the first run of the configured stage, then one batch per seed; when the
// last batch ends (or the scene goes, as after the stop button) it writes the report and sums it up on stdout.
class AutoPlayBatch : public platform::Component {
public:
    using Config = AutoPlayBatchConfig;
    // What the next auto-play scene plays (set by the command line before the scene loads).
    static inline Config Settings;

    // The driver whose batches this plays (null once it is gone).
    MatchManager_Auto* Driver = nullptr;
    void SetDriver(MatchManager_Auto* driver);
    Config config;

    // The report so far (the finished batches).
    const AutoPlayReport& Report() const { return report; }
    // Every batch has ended.
    bool Done() const { return done; }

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
    AutoPlayReport report;
    size_t seedIndex = 0;
    bool done = false;
    bool written = false;
    int64_t startedAt = 0;  // steady-clock ticks when the first batch began (the wall time goes to stdout only)
};
