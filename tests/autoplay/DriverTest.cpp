#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILabel.h"
#include "support/FrameDriver.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/AutoPlayBatch.h"
#include "tools/autoplay/AutoPlayScene.h"
#include "tools/autoplay/MatchManager_Auto.h"
#include "tools/autoplay/UI_AutoCover.h"
#include "ui/GamePlayConfig.h"

namespace {

// The auto-play scene with packaged stages, played headless to the end of its batches.
class Driver : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
        platform::PlayerPrefs::DeleteAll();
        GamePlayConfig::Reset();
        // Each seed of a batch plays in a fresh copy of the scene.
        platform::SceneManager::Register("Threematch_Auto", [](platform::Scene& s) { AutoPlayScene::Build(s); });
    }
    void TearDown() override {
        FrameDriver::TearDown();
        platform::Templates::Clear();
        GamePlayConfig::Reset();
        AutoPlayManager::ResetStatics();
        MatchManager_Auto::IsAutoStop = false;
        MatchManager_Auto::BatchSeed = 0;
        MatchManager_Auto::WatchdogFrames = 3600;
        AutoPlayBatch::Settings = {};
        AutoPlayBatch::ResetStatics();
    }
    // Builds the scene for `config` (it starts at once) and steps `frames` at most until every batch has ended.
    bool Play(AutoPlayBatchConfig config, int frames = 400000) {
        config.quitWhenDone = false;
        AutoPlayBatch::Settings = config;
        parts = AutoPlayScene::Build(scene());
        return StepUntil([this] { return AutoPlayBatch::Done(); }, frames);
    }
    std::string PlayText() const { return parts.driver->AutoCover->m_PlayText->text(); }
    // The report of a whole batch of `config` with `seeds`, played in a scene of its own (rebuilt afterwards).
    AutoPlayReport ReportOf(AutoPlayBatchConfig config, std::vector<uint32_t> seeds) {
        config.seeds = std::move(seeds);
        EXPECT_TRUE(Play(config));
        const AutoPlayReport r = AutoPlayBatch::Report();
        TearDown();
        SetUp();
        return r;
    }

    AutoPlayScene::Parts parts;
};

TEST_F(Driver, ABatchOfTwoStagesKeepsOneRecordPerStageThatAddsUpItsRuns) {
    AutoPlayBatchConfig config;
    config.stage = 1;
    config.runs = 3;
    config.stages = 2;
    config.seeds = {7};
    AutoPlayBatch::Settings = config;
    parts = AutoPlayScene::Build(scene());
    ASSERT_NE(parts.driver, nullptr);
    ASSERT_NE(parts.driver->AutoCover, nullptr);
    Step();
    EXPECT_EQ(PlayText(), "0 / 3");
    EXPECT_EQ(parts.driver->AutoCover->m_FailureRateText->text(), "100.00%");
    ASSERT_TRUE(StepUntil([&] { return parts.driver->CurrentResultData && parts.driver->CurrentResultData->TotalCount == 2; }, 100000));
    EXPECT_EQ(PlayText(), "1 / 3") << "the overlay after the first run";
    ASSERT_TRUE(StepUntil([this] { return AutoPlayBatch::Done(); }, 400000));

    const auto& records = parts.driver->AutoPlayResultDatas;
    ASSERT_EQ(records.size(), 2u);
    const AutoPlayReport& report = AutoPlayBatch::Report();
    ASSERT_EQ(report.stages.size(), 2u);
    for (size_t i = 0; i < records.size(); ++i) {
        const AutoPlayResultData& r = records[i];
        SCOPED_TRACE("stage " + std::to_string(r.Stage));
        EXPECT_EQ(r.Stage, static_cast<int>(i) + 1);
        EXPECT_EQ(r.TotalCount, 4);
        EXPECT_EQ(r.Runs(), 3);
        EXPECT_EQ(r.StarCounts[0] + r.StarCounts[1] + r.StarCounts[2] + r.StarCounts[3], r.Success);
        if (r.Success > 0) {
            EXPECT_EQ(r.AverageScore, static_cast<float>(r.TotalScore / r.Success));
            EXPECT_LE(r.MinScore, r.MaxScore);
            EXPECT_GT(r.MinScore, 0);
        }
        EXPECT_GT(r.PlayFrames, 0);
        EXPECT_FLOAT_EQ(r.PlayTimeTotal, static_cast<float>(r.PlayFrames * MatchManager_Auto::FrameSeconds));
        const AutoPlayReport::StageTotals& t = report.stages[i];
        EXPECT_EQ(t.stage, r.Stage);
        EXPECT_EQ(t.runs, 3);
        EXPECT_EQ(t.clears, r.Success);
        EXPECT_EQ(t.fails, r.Failure);
        EXPECT_EQ(t.scoreTotal, r.TotalScore);
        EXPECT_EQ(t.frames, r.PlayFrames);
    }
    EXPECT_EQ(PlayText(), "3 / 3") << "the overlay keeps the last figures";
}

TEST_F(Driver, TheSameSeedWritesTheSameReportAndShardsMergeIntoOneProcessOfBoth) {
    AutoPlayBatchConfig config;
    config.stage = 3;
    config.runs = 2;
    const AutoPlayReport a = ReportOf(config, {11});
    const AutoPlayReport again = ReportOf(config, {11});
    EXPECT_EQ(a.ToJson(), again.ToJson());
    const AutoPlayReport b = ReportOf(config, {12});
    const AutoPlayReport both = ReportOf(config, {11, 12});
    AutoPlayReport merged = a;
    merged.Merge(b);
    EXPECT_EQ(merged.ToJson(), both.ToJson());
    EXPECT_EQ(both.stages.at(0).runs, 4);
    const auto reread = AutoPlayReport::FromJson(both.ToJson());
    ASSERT_TRUE(reread.has_value());
    EXPECT_EQ(reread->ToJson(), both.ToJson()) << "a written report reads back to the same figures";
}

TEST_F(Driver, ASecondSeedStartsOnACleanSceneAndAddsUpToItsOwnBatch) {
    // The last stage fails at once, while the moves label still punches its count: the hand-over to the next
    // seed's scene must not leave that animation running on the destroyed label.
    AutoPlayBatchConfig config;
    config.stage = 50;
    config.stages = 3;
    config.runs = 3;
    AutoPlayReport merged = ReportOf(config, {5});
    merged.Merge(ReportOf(config, {9}));
    EXPECT_EQ(ReportOf(config, {5, 9}).ToJson(), merged.ToJson());
}

TEST_F(Driver, ABatchEndsWithANoteWhenTheNextStageHasNoRecord) {
    AutoPlayBatchConfig config;
    config.stage = 52;
    config.runs = 1;
    config.stages = 3;
    ASSERT_TRUE(Play(config));
    const auto& records = parts.driver->AutoPlayResultDatas;
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].Note, "stage 53 has no stage record; the batch ends here");
    ASSERT_EQ(AutoPlayBatch::Report().stages.at(0).notes.size(), 1u);
}

TEST_F(Driver, ARunWithoutProgressIsCountedAsStuckAndTheBatchGoesOn) {
    AutoPlayBatchConfig config;
    config.stage = 1;
    config.runs = 2;
    config.stages = 2;
    config.watchdogFrames = 1;  // any frame without a change of score, moves or state
    ASSERT_TRUE(Play(config, 20000));
    const auto& records = parts.driver->AutoPlayResultDatas;
    ASSERT_EQ(records.size(), 2u);
    for (const AutoPlayResultData& r : records) {
        EXPECT_EQ(r.Stuck, 2);
        EXPECT_EQ(r.Runs(), 2);
    }
}

TEST_F(Driver, StopLeavesForTheEditorAndTheReportKeepsTheFinishedRuns) {
    platform::SceneManager::Register("UserEditorMode", [](platform::Scene&) {});
    const std::string path = ::testing::TempDir() + "autoplay_stop_report.json";
    std::remove(path.c_str());
    AutoPlayBatchConfig config;
    config.stage = 2;
    config.runs = 50;
    config.seeds = {5};
    config.reportPath = path;
    config.quitWhenDone = false;
    AutoPlayBatch::Settings = config;
    parts = AutoPlayScene::Build(scene());
    ASSERT_TRUE(StepUntil([&] { return parts.driver->CurrentResultData && parts.driver->CurrentResultData->TotalCount == 3; }, 100000));
    parts.driver->AutoCover->OnClickStop();
    EXPECT_TRUE(MatchManager_Auto::IsAutoStop);
    Step(2);
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    const auto report = AutoPlayReport::FromJson(text.str());
    ASSERT_TRUE(report.has_value()) << "the report is written when the scene goes";
    ASSERT_EQ(report->stages.size(), 1u);
    EXPECT_EQ(report->stages[0].stage, 2);
    EXPECT_EQ(report->stages[0].runs, 2);
    EXPECT_EQ(report->stages[0].notes, (std::vector<std::string>{"stopped before the series ended"}));
    std::remove(path.c_str());
}

// The report of a fixed batch must not change with the tester's speed: byte for byte as the game writes it with
// `--report` (the kept files were written before the tester was made faster).
void ExpectKeptReport(const std::string& fixture) {
    std::ifstream in(std::string(TL_TEST_FIXTURES) + "/" + fixture, std::ios::binary);
    std::stringstream kept;
    kept << in.rdbuf();
    ASSERT_FALSE(kept.str().empty()) << fixture;
    EXPECT_EQ(AutoPlayBatch::Report().ToJson(), kept.str()) << fixture;
}

// Stages 16 to 25 (food, bears, ice cream, jam, steles and a belt among them), three runs each with seed 7.
TEST_F(Driver, AFixedSeedWritesTheKeptReportByteForByte) {
    AutoPlayBatchConfig config;
    config.stage = 16;
    config.stages = 10;
    config.runs = 3;
    config.seeds = {7};
    ASSERT_TRUE(Play(config, 2000000));
    ExpectKeptReport("report_stages16to25_seed7.json");
}

// The stage the tester's speed is judged on, in a long series: sixty runs of stage 25 (a conveyer belt) with
// seed 11, so that many boards of one stage pass through the move search, the look-ahead and the refills.
TEST_F(Driver, ALongSeriesOfTheBeltStageWritesTheKeptReportByteForByte) {
    AutoPlayBatchConfig config;
    config.stage = 25;
    config.runs = 60;
    config.seeds = {11};
    ASSERT_TRUE(Play(config, 2000000));
    ExpectKeptReport("report_stage25_60runs_seed11.json");
}

TEST_F(Driver, ARunCountBelowOneStartsNothing) {
    AutoPlayBatchConfig config;
    config.runs = 0;
    EXPECT_TRUE(Play(config, 10));
    EXPECT_FALSE(parts.driver->CurrentResultData.has_value());
    EXPECT_TRUE(AutoPlayBatch::Report().stages.empty());
}

}  // namespace
