#include "tools/autoplay/AutoPlayBatch.h"

#include <chrono>
#include <cstdio>
#include <fstream>

#include "platform/log/Log.h"
#include "platform/object/World.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/MatchManager_Auto.h"
#include "ui/GamePlayConfig.h"

void AutoPlayBatch::SetDriver(MatchManager_Auto* driver) {
    Driver = driver;
    if (!Driver) return;
    Driver->BeforeDestroy = [this] {
        Flush();
        Driver = nullptr;
    };
}

void AutoPlayBatch::Start() {
    if (!Driver) SetDriver(dynamic_cast<MatchManager_Auto*>(MatchManager::Instance()));
    if (!Driver || config.seeds.empty()) {
        platform::Log::Error("auto-play: the scene has no auto-play driver or no seed");
        done = true;
        return;
    }
    if (config.runs < 1 || config.stages < 1) {
        platform::Log::Error("auto-play: the run count and the stage count must be at least 1");
        done = true;
        return;
    }
    startedAt = std::chrono::steady_clock::now().time_since_epoch().count();
    AutoPlayManager::LoopCount = config.runs;
    AutoPlayManager::PlayStage = config.stages;
    MatchManager_Auto::WatchdogFrames = config.watchdogFrames;
    BeginSeed();
}

void AutoPlayBatch::BeginSeed() {
    MatchManager_Auto::BatchSeed = config.seeds[seedIndex];
    Driver->BeginBatch();
    GamePlayConfig::GameMode = GameMode::Stage;
    Driver->StartGame(config.stage, 0);
}

void AutoPlayBatch::Update() {
    if (done || !Driver || !Driver->BatchEnded()) return;
    report.AddBatch(config.seeds[seedIndex], Driver->AutoPlayResultDatas);
    if (++seedIndex < config.seeds.size()) {
        BeginSeed();
        return;
    }
    done = true;
    Finish();
    if (config.quitWhenDone) platform::World::RequestQuit();
}

void AutoPlayBatch::OnDestroy() {
    Flush();
    if (Driver) Driver->BeforeDestroy = nullptr;
    Driver = nullptr;
}

void AutoPlayBatch::Flush() {
    if (written || !Driver) return;
    // Left part-way (the stop button, a quit): the batch in progress counts with the runs it finished.
    if (!done && seedIndex < config.seeds.size()) {
        std::vector<AutoPlayResultData> records = Driver->AutoPlayResultDatas;
        const auto& open = Driver->CurrentResultData;
        if (!Driver->BatchEnded() && open && open->Runs() > 0 && open->TotalCount <= AutoPlayManager::LoopCount) {
            AutoPlayResultData r = *open;
            r.Stage = Driver->m_StageIndex;
            r.Note = "stopped before the series ended";
            r.FinishAverage();
            records.push_back(r);
        }
        report.AddBatch(config.seeds[seedIndex], records);
    }
    Finish();
}

void AutoPlayBatch::Finish() {
    if (written) return;
    written = true;
    if (!config.reportPath.empty()) {
        std::ofstream out(config.reportPath, std::ios::binary | std::ios::trunc);
        out << report.ToJson();
        out.close();
        if (!out) {
            std::fprintf(stderr, "tessaloom: the report \"%s\" could not be written\n", config.reportPath.c_str());
        } else {
            std::printf("report written to %s\n", config.reportPath.c_str());
        }
    }
    std::fputs(report.Summary().c_str(), stdout);
    int64_t runs = 0;
    for (const auto& t : report.stages) runs += t.runs;
    const double wall = static_cast<double>(std::chrono::steady_clock::now().time_since_epoch().count() - startedAt) *
                        std::chrono::steady_clock::period::num / std::chrono::steady_clock::period::den;
    std::printf("wall time %.3f s, %.1f runs/s\n", wall, wall > 0 ? static_cast<double>(runs) / wall : 0.0);
    std::fflush(stdout);
}
