#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "support/FrameDriver.h"
#include "tools/AutoPlayManager.h"
#include "tools/autoplay/AutoPlayBatch.h"
#include "tools/autoplay/AutoPlayScene.h"
#include "tools/autoplay/MatchManager_Auto.h"
#include "ui/GamePlayConfig.h"

namespace {

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The report of a fixed batch must not change with the tester's speed: stages 16 to 25 (food, bears, ice cream,
// jam, steles and a belt among them), three runs each with seed 7, as the game writes it with `--report`.
class ReportGolden : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
        platform::PlayerPrefs::DeleteAll();
        GamePlayConfig::Reset();
        platform::SceneManager::Register("Threematch_Auto", [](platform::Scene& s) { AutoPlayScene::Build(s); });
    }
    void TearDown() override {
        FrameDriver::TearDown();
        platform::Templates::Clear();
        GamePlayConfig::Reset();
        AutoPlayManager::ResetStatics();
        MatchManager_Auto::BatchSeed = 0;
        AutoPlayBatch::Settings = {};
        AutoPlayBatch::ResetStatics();
    }
};

TEST_F(ReportGolden, AFixedSeedWritesTheKeptReportByteForByte) {
    AutoPlayBatchConfig config;
    config.stage = 16;
    config.stages = 10;
    config.runs = 3;
    config.seeds = {7};
    config.quitWhenDone = false;
    AutoPlayBatch::Settings = config;
    AutoPlayScene::Build(scene());
    ASSERT_TRUE(StepUntil([] { return AutoPlayBatch::Done(); }, 2000000));

    const std::string kept = ReadFile(std::string(TL_TEST_FIXTURES) + "/report_stages16to25_seed7.json");
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(AutoPlayBatch::Report().ToJson(), kept);
}

}  // namespace
