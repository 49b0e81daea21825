/*
 * Plays one batch per seed and gathers the results into a single report. Start checks the
 * settings, passes them to the driver and starts the first stage; Update waits for the batch to
 * end, stores its results, then either reloads the scene for the next seed or finishes. The static
 * State carries the seed index, report and start time across those reloads, while the component
 * and its driver are replaced. If the scene is torn down early, Flush saves the runs played so
 * far, and Finish writes the output once.
 */
#include "tools/autoplay/AutoPlayBatch.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/object/SceneManager.h"
#include "platform/tween/TweenManager.h"
#include "platform/object/World.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/MatchManager_Auto.h"
#include "ui/GamePlayConfig.h"

void AutoPlayBatch::SetDriver(MatchManager_Auto* driver) {
    Driver = driver;
    if (!Driver) return;
    // The hook captures this object, so OnDestroy must clear it if the component goes first. If
    // the driver goes first, its results are saved while they can still be read.
    Driver->BeforeDestroy = [this] {
        Flush();
        Driver = nullptr;
    };
}

void AutoPlayBatch::ResetStatics() { State = {}; }

void AutoPlayBatch::Start() {
    if (!Driver) SetDriver(dynamic_cast<MatchManager_Auto*>(MatchManager::Instance()));
    if (State.finished) return;
    // A refusal marks everything finished, so Update and Flush do nothing afterwards and no report
    // is written.
    auto refuse = [](const char* why) {
        platform::Log::Error(std::string("auto-play: ") + why);
        State.finished = true;
        State.active = false;
    };
    if (!Driver || config.seeds.empty()) return refuse("the scene has no auto-play driver or no seed");
    if (config.runs < 1 || config.stages < 1) return refuse("the run count and the stage count must be at least 1");
    // True only for the first seed. Later scene copies find the batch active and keep the report,
    // index and clock.
    if (!State.active) {
        State = {};
        State.active = true;
        State.startedAt = std::chrono::steady_clock::now().time_since_epoch().count();
    }
    if (State.seedIndex >= config.seeds.size()) return refuse("no seed is left to play");
    AutoPlayManager::LoopCount = config.runs;
    AutoPlayManager::PlayStage = config.stages;
    MatchManager_Auto::WatchdogFrames = config.watchdogFrames;
    MatchManager_Auto::BatchSeed = config.seeds[State.seedIndex];
    Driver->BeginBatch();
    GamePlayConfig::GameMode = GameMode::Stage;
    Driver->StartGame(config.stage, 0);
}

void AutoPlayBatch::Update() {
    if (State.finished || handingOver || !Driver || !Driver->BatchEnded()) return;
    State.report.AddBatch(config.seeds[State.seedIndex], Driver->AutoPlayResultDatas);
    // With three seeds, the index goes to 1 and 2 with a reload each time, then to 3, which ends
    // the series.
    if (++State.seedIndex < config.seeds.size()) {
        // Set before the load so that the teardown it causes does not make Flush add this batch
        // again or write the report early.
        handingOver = true;
        // Nothing animated in this scene may outlive it: a tween still running on a widget (the moves label's
        // punch of a run that ended at once) would otherwise fire on the destroyed widget in the next scene.
        platform::TweenManager::KillAll();
        platform::SceneManager::LoadScene("Threematch_Auto");
        return;
    }
    Finish();
    if (config.quitWhenDone) platform::World::RequestQuit();
}

void AutoPlayBatch::OnDestroy() {
    // Must come before the driver is cleared, since Flush reads the results from it.
    Flush();
    if (Driver) Driver->BeforeDestroy = nullptr;
    Driver = nullptr;
}

void AutoPlayBatch::Flush() {
    if (State.finished || !State.active || handingOver || !Driver) return;
    // Left part-way (the stop button, a quit): the batch in progress counts with the runs it finished.
    if (State.seedIndex < config.seeds.size()) {
        // Works on a copy, so the unfinished series can be added without changing the driver's own
        // list.
        std::vector<AutoPlayResultData> records = Driver->AutoPlayResultDatas;
        const auto& open = Driver->CurrentResultData;
        if (!Driver->BatchEnded() && open && open->Runs() > 0 && open->TotalCount <= AutoPlayManager::LoopCount) {
            AutoPlayResultData r = *open;
            r.Stage = Driver->m_StageIndex;
            r.Note = "stopped before the series ended";
            r.FinishAverage();
            records.push_back(r);
        }
        State.report.AddBatch(config.seeds[State.seedIndex], records);
    }
    Finish();
}

void AutoPlayBatch::Finish() {
    if (State.finished) return;
    // Set before any output, so a second call returns at once.
    State.finished = true;
    State.active = false;
    const AutoPlayReport& report = State.report;
    if (!config.reportPath.empty()) {
        std::ofstream out(config.reportPath, std::ios::binary | std::ios::trunc);
        out << report.ToJson();
        // Closed before the check because buffered data may fail only when it is flushed.
        out.close();
        if (!out) {
            State.reportFailed = true;
            std::fprintf(stderr, "tessaloom: the report \"%s\" could not be written\n", config.reportPath.c_str());
        } else {
            std::printf("report written to %s\n", config.reportPath.c_str());
        }
    }
    std::fputs(report.Summary().c_str(), stdout);
    int64_t runs = 0;
    for (const auto& t : report.stages) runs += t.runs;
    // Ticks become seconds through the clock's period: with nanosecond ticks, 2,500,000,000 gives
    // 2.5 s, and 50 runs then print as 20.0 runs/s.
    const double wall = static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count() - State.startedAt) *
                        std::chrono::steady_clock::period::num / std::chrono::steady_clock::period::den;
    std::printf("wall time %.3f s, %.1f runs/s\n", wall, wall > 0 ? static_cast<double>(runs) / wall : 0.0);
    std::fflush(stdout);
}
