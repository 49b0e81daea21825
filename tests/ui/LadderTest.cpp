/*
 * Drives the achievement ladders, leaderboard reports and daily retention count of a game manager
 * whose own start-up is switched off. The fixture swaps the shared achievement table for a short
 * one before the manager reads it, and puts the old rows back at the end because the table
 * outlives the test. The tests call the manager directly, then read what it did from the recorded
 * games service, analytics and attribution calls and from the stored preferences. Those records
 * are shared by the whole process, so set-up empties them first.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/GamesService.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "services/FirebaseManager.h"
#include "support/FrameDriver.h"
#include "ui/GameManager.h"

namespace {

using T = AchievementType;

// A bare game manager (no start-up) over a small ladder table, signed in to the games service.
class Ladders : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::PlayerPrefs::DeleteAll();
        platform::GamesService::Reset();
        platform::Attribution::Clear();
        FirebaseManager::Instance().ClearSentEvents();
        auto& rows = TableDataManager::Instance()->m_achivement;
        saved = rows;
        rows.clear();
        int index = 0;
        // The first column runs on through the types, so the first Score row is row 3, yet the
        // tests ask for it as index 0: an index counts within its type, not over the table.
        for (int v : {1, 5, 10}) rows.push_back({index++, 10, static_cast<int>(T::Stage), v});
        for (int v : {1000, 2000, 4000, 8000, 16000, 32000, 64000, 128000}) rows.push_back({index++, 10, static_cast<int>(T::Score), v});
        rows.push_back({index++, 10, static_cast<int>(T::LevelupCollection), 1});
        auto* o = MakeObject("GameManager");
        // The object is switched off while the manager is added, so runStartUp is already false
        // when SetActive(true) wakes it.
        o->SetActive(false);
        gm = o->AddComponent<GameManager>();
        gm->runStartUp = false;
        o->SetActive(true);
        // Unlocks and scores go through while this flag is set; the ladder test clears it to see
        // them stop.
        gm->m_GameData->LoginChk = true;
        gm->GameSetting();
        platform::GamesService::Login(nullptr);
        Step();
    }
    void TearDown() override {
        TableDataManager::Instance()->m_achivement = saved;
        FrameDriver::TearDown();
    }
    // The settings number the steps from 1, so the unlock of index 0 is looked up as step 1.
    static std::string Id(const char* ladder, int step) {
        return platform::Settings::GetString(std::string("gamesService.achievement.") + ladder + "." + std::to_string(step));
    }
    GameManager* gm = nullptr;
    std::vector<GPGSAchivement> saved;
};

TEST_F(Ladders, ThresholdsComeFromTheRowsOfTheirType) {
    struct Case {
        T type;
        int index, value;
    };
    // Stage has three rows, so index 2 gives 10 and index 3 runs off the end to -1. A type without
    // rows and a negative index give the same -1.
    for (const Case& c : {Case{T::Stage, 0, 1}, Case{T::Stage, 2, 10}, Case{T::Stage, 3, -1}, Case{T::Score, 0, 1000},
                          Case{T::Score, 7, 128000}, Case{T::Score, 8, -1}, Case{T::Star, 0, -1},
                          Case{T::LevelupCollection, 0, 1}, Case{T::Stage, -1, -1}})
        EXPECT_EQ(gm->GPGS_AchievemenetNextValue(c.type, c.index), c.value)
            << static_cast<int>(c.type) << " " << c.index;
    EXPECT_EQ(gm->AcvNextStage, 1);
    EXPECT_EQ(gm->AcvNextScore, 1000);
    EXPECT_EQ(gm->AcvNextStar, -1);
}

TEST_F(Ladders, OneCompareUnlocksOneStepAndAFinishedLadderStops) {
    // The value passes all eight thresholds at once, but a call moves up one step. The ninth call
    // meets -1, which must mean the end of the ladder and not a threshold that 1000000 has
    // reached.
    for (int call = 1; call <= 9; ++call) gm->GPGS_AchivenmentCompare(T::Score, 1000000);
    const auto& progress = platform::GamesService::Progress();
    ASSERT_EQ(progress.size(), 8u) << "eight steps, one per call, then nothing";
    for (int s = 0; s < 8; ++s) EXPECT_EQ(progress[s], (platform::GamesService::Report{Id("score", s + 1), 100.0}));
    // Two empty ids would also compare equal above, so one is checked to hold something.
    EXPECT_FALSE(Id("score", 8).empty());
    EXPECT_EQ(gm->AcvNextScore, -1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("AcvScoreIndex", 0), 8);

    gm->GPGS_AchivenmentCompare(T::Stage, 4);  // reaches 1, not 5
    gm->GPGS_AchivenmentCompare(T::Stage, 4);
    EXPECT_EQ(gm->m_GameData->AcvStageIndex, 1);
    EXPECT_EQ(gm->AcvNextStage, 5);
    EXPECT_EQ(platform::GamesService::Progress().back().id, Id("stage", 1));

    gm->m_GameData->LoginChk = false;
    // Signed in, 100 would reach the waiting threshold of 5.
    gm->GPGS_AchivenmentCompare(T::Stage, 100);
    gm->GPGS_LeaderBoardUpdate(0, 500);
    EXPECT_EQ(gm->m_GameData->AcvStageIndex, 1) << "signed out: nothing";
    EXPECT_EQ(gm->m_GameData->MyBestScore, 0);
}

TEST_F(Ladders, LeaderboardsReportTheirTypes) {
    // Each value is 100 plus its type, so it tells who sent it: 102 in second place shows that
    // type 1 reported nothing, and 104 in the last that type 5 did not either.
    for (int type : {0, 1, 2, 3, 4, 5}) gm->GPGS_LeaderBoardUpdate(type, 100 + type);
    const auto& scores = platform::GamesService::Scores();
    ASSERT_EQ(scores.size(), 4u);
    EXPECT_EQ(scores[0], (platform::GamesService::Report{platform::Settings::GetString("gamesService.leaderboard.bestScore"), 100}));
    EXPECT_EQ(scores[1].value, 102);
    EXPECT_EQ(scores[3].value, 104);
    // Type 0 alone sets the best score; the larger values sent after it leave it at 100.
    EXPECT_EQ(gm->m_GameData->MyBestScore, 100);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("GPGSmybestscore", 0), 100);
}

TEST_F(Ladders, TheThirdDayInARowSendsTheRetentionEventsOnce) {
    using namespace std::chrono;
    auto at = [](int month, int day, int hour) {
        return GameManager::UtcTime{sys_days{year{2026} / month / day}} + hours{hour};
    };
    // The run of days crosses a year's end: 30 and 31 December count 1 and 2, and 1 January counts
    // 3.
    gm->GetCurrentTime(at(12, 30, 5));
    gm->GetCurrentTime(at(12, 31, 5));
    EXPECT_TRUE(platform::Attribution::TrackedEvents().empty());
    gm->GetCurrentTime(GameManager::UtcTime{sys_days{year{2027} / 1 / 1}} + hours{20});
    // A second call on the same day must neither raise the count to 4 nor send the events again.
    gm->GetCurrentTime(GameManager::UtcTime{sys_days{year{2027} / 1 / 1}} + hours{21});
    EXPECT_EQ(gm->m_GameData->RetentionCount, 3);
    EXPECT_EQ(platform::Attribution::TrackedEvents(), std::vector<std::string>{"rt15d3"});
    ASSERT_EQ(FirebaseManager::Instance().SentEvents().size(), 1u);
    EXPECT_EQ(FirebaseManager::Instance().SentEvents()[0].name, "retention_d3");
    EXPECT_EQ(FirebaseManager::Instance().SentEvents()[0].paramName, "user");
    // 20:00 used the third window; 21:00 the same day is due no second reward.
    EXPECT_FALSE(gm->dailyrewardchk);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("HotTimeHour3", false));
    EXPECT_EQ(GameManager::CalendarDay[1], 28);
}

}  // namespace
