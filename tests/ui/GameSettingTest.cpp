/*
 * Runs GameManager's start-up settings and the pause and movie behaviour around them, frame by
 * frame, against preferences emptied for each test. The tests fill the in-memory GameData, call
 * GameSetting, then compare memory with the stored keys, because the two are meant to differ in
 * places. The fixed device clock makes the stored dates exact, while StepSeconds moves frame time
 * for the waits.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "app/Scenes.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "economy/time/DeviceTime.h"
#include "economy/time/TimeManager.h"
#include "platform/object/Application.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/random/Random.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/Movie.h"
#include "platform/store/PlayerPrefs.h"
#include "services/FirebaseManager.h"
#include "support/FrameDriver.h"
#include "ui/GameManager.h"

namespace {

constexpr int64_t NoonUtc = 1798372800;  // 2026-12-27 12:00:00 UTC

// The save model applied at start-up, on a game manager of its own with the device clock held still.
class Settings : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::PlayerPrefs::DeleteAll();
        DeviceTime::clock = [] { return std::chrono::sys_seconds{std::chrono::seconds{NoonUtc}}; };
        // A zero offset makes local time equal UTC, so the expected date strings hold in any time
        // zone.
        DeviceTime::utcOffsetSeconds = 0;
        gm = MakeObject("GameManager")->AddComponent<GameManager>();
    }
    void TearDown() override {
        // The base teardown runs while the fixed clock is still in place, so code it triggers that
        // asks for the time does not read the real one.
        FrameDriver::TearDown();
        DeviceTime::clock = nullptr;
        DeviceTime::utcOffsetSeconds.reset();
    }
    // The exit `secondsAgo` before now, seen by the timers made after it.
    static void ExitedAgo(int64_t secondsAgo) {
        platform::PlayerPrefs::SetString("ExitTime", DeviceTime::FormatDate(DeviceTime::NowSeconds() - secondsAgo));
    }
    GameData& Data() { return *gm->m_GameData; }
    GameManager* gm = nullptr;
};

TEST_F(Settings, AFirstLaunchSetsTheDaysAndStartsTheTimers) {
    Data().GamePlayFirst = true;
    gm->GameSetting();
    EXPECT_TRUE(Data().GamePlayFirst) << "stays set in memory until the app closes";
    // The default is the opposite of the expected value, so a key that was never written fails
    // here too.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("GamePalyFirst", true));
    // The three dates lie one, three and five days after the fixed noon; the last one crosses into
    // the new year.
    EXPECT_EQ(platform::PlayerPrefs::GetString("AddFreeDate"), "2026/12/28 12:00:00");
    EXPECT_EQ(platform::PlayerPrefs::GetString("MissionDay"), "2026/12/30 12:00:00");
    EXPECT_EQ(platform::PlayerPrefs::GetString("SuperSaleDay"), "2027/01/01 12:00:00");
    EXPECT_FALSE(gm->m_addfreedisplaychk) << "the offer waits a day";
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("MissionTime", 0), 0) << "the first mission day is three days on";
    // The interstitial timers run for players with adverts.
    StepSeconds(GameManager::AddWaitSeconds + 0.1f);
    EXPECT_TRUE(gm->m_gameresult_add_displaychk);
    EXPECT_TRUE(gm->m_add_displaychk);
}

TEST_F(Settings, DueDaysStartAMissionPeriodAndDrawASale) {
    struct Case {
        bool saleYesterday;
        uint32_t seed;
    };
    for (Case c : {Case{false, 1}, Case{true, 1}, Case{true, 2}, Case{true, 3}, Case{true, 4}}) {
        // Without stored dates, and with GamePlayFirst false, both the mission and the sale count
        // as due. Clearing in each round also stops one case's keys from satisfying the next.
        platform::PlayerPrefs::DeleteAll();
        Data().GamePlayFirst = false;
        Data().BeforeSuperSale = c.saleYesterday;
        Data().NowMissionLevel = 3;
        platform::Random::SetSeed(c.seed);
        // Looks ahead at the draw GameSetting will make, then the same seed is set again so that
        // it draws the same number. This holds only while the sale draw is the first random number
        // GameSetting takes after a sale; another draw before it would shift the result.
        const bool drawWins = platform::Random::Range(0, 100) < 50;
        platform::Random::SetSeed(c.seed);
        gm->GameSetting();
        // Without a sale last time the new one is certain and the draw does not matter.
        const bool sale = !c.saleYesterday || drawWins;
        EXPECT_EQ(SecurityPlayerPrefs::GetBool("beforesupersale", !sale), sale) << c.seed;
        EXPECT_EQ(SecurityPlayerPrefs::GetLong("SuperSaleTime", 0) != 0, sale) << c.seed;
        EXPECT_EQ(Data().BeforeSuperSale, c.saleYesterday) << "the loaded value stays in memory";
        EXPECT_NE(SecurityPlayerPrefs::GetLong("MissionTime", 0), 0);
        EXPECT_EQ(Data().NowMissionLevel, 0);
        // The default of -1 tells a stored 0 from a missing key.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", -1), 0);
        EXPECT_TRUE(gm->m_addfreedisplaychk);
    }
}

TEST_F(Settings, StaminaGrowsWithTheTimeAwayUpToItsCap) {
    struct Case {
        int64_t away;
        int before, after;
    };
    // The figures follow one point for each full 300 s, up to 5: 1499 s gives 4, not 5, and from 2
    // the sum of 6 is cut to 5. 299 s gives nothing, and a full 5 stays at 5 after 600 s.
    for (Case c : {Case{1499, 0, 4}, Case{1499, 2, 5}, Case{299, 1, 1}, Case{600, 5, 5}}) {
        ExitedAgo(c.away);
        // The exit time is seen only by timers made after it is stored, so the old manager has to
        // go in each round; the Step lets the destruction finish.
        platform::Destroy(TimeManager::Instance()->gameObject());
        Step();
        ExitedAgo(c.away);  // the destroyed timers stored their own exit
        Data().OpenStageStamina = c.before;
        gm->GameSetting();
        EXPECT_EQ(Data().OpenStageStamina, c.after) << c.away << " s from " << c.before;
    }
}

TEST_F(Settings, AdFreePlayersRunNoInterstitialTimers) {
    Data().AdsFreeChk = true;
    gm->GameSetting();
    // The same wait after which both flags are set for players with adverts, so a timer started by
    // mistake would show.
    StepSeconds(GameManager::AddWaitSeconds + 0.1f);
    EXPECT_FALSE(gm->m_gameresult_add_displaychk);
    EXPECT_FALSE(gm->m_add_displaychk);
}

TEST_F(Settings, APauseEndsTheAnalyticsSessionAndAResumeStartsOne) {
    platform::Device::Reset();
    // The manager is shared, so events sent earlier would otherwise be counted here.
    FirebaseManager::Instance().ClearSentEvents();
    auto playTimes = [] {
        int n = 0;
        for (const AnalyticsEvent& e : FirebaseManager::Instance().SentEvents()) n += e.name == "PLAY_TIME";
        return n;
    };
    platform::Application::InjectPause(true);
    Step();
    EXPECT_EQ(playTimes(), 0) << "no session was started";
    platform::Application::InjectPause(false);
    platform::Application::InjectPause(false);  // reported twice, heard once
    Step();
    platform::Application::InjectPause(true);
    Step();
    ASSERT_EQ(playTimes(), 1);
    // Reads the last event sent, so the test also relies on PLAY_TIME being the final event of the
    // pause.
    const AnalyticsEvent& e = FirebaseManager::Instance().SentEvents().back();
    EXPECT_EQ(e.paramName, "user");
    EXPECT_TRUE(e.isDouble);
    EXPECT_GE(e.doubleValue, 0.0);
}

TEST_F(Settings, TheMovieSceneLeadsToTheLogosAfterTwoSeconds) {
    platform::Movie::Reset();
    RegisterScenes(0);
    ASSERT_TRUE(platform::SceneManager::LoadScene("movie"));
    Step();
    ASSERT_EQ(platform::Movie::Requests().size(), 1u);
    EXPECT_EQ(platform::Movie::Requests()[0].file, "play.mp4");
    EXPECT_EQ(platform::Movie::Requests()[0].controls, platform::Movie::Controls::Hidden);
    // 1.9 s stops just short of the two-second change and the next 0.2 s passes it, which pins the
    // delay from both sides.
    StepSeconds(1.9f);
    EXPECT_EQ(platform::Scene::Current().name(), "movie");
    StepSeconds(0.2f);
    EXPECT_EQ(platform::Scene::Current().name(), "logo");
    // Going full screen once the logos are up must not move the scene on or back.
    platform::Application::SetFullScreen(true);
    StepSeconds(0.1f);
    EXPECT_EQ(platform::Scene::Current().name(), "logo");
    platform::Templates::Clear();
}

}  // namespace
