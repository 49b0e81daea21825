/*
 * Checks date and countdown texts, day checks and stored cooldowns against a clock the tests
 * control. The Timers fixture replaces the device clock with one that reads its own now field, so
 * adding seconds to now moves device time, while StepSeconds only runs frames until the manager's
 * periodic pass notices the change. End times and flags go through the preference stores, and
 * results are read from those stores, the manager's fields and the label callbacks. The simulated
 * advert provider decides whether a free coin cooldown can run or finish with a ready button.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/AdManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "economy/time/DeviceTime.h"
#include "economy/time/TimeManager.h"
#include "platform/object/Scene.h"
#include "platform/store/PlayerPrefs.h"
#include "support/FrameDriver.h"
#include "ui/GameManager.h"

namespace {

// 2026-12-27 12:00:00 UTC, shown on a device two hours east of UTC.
constexpr int64_t NoonUtc = 1798372800;
// Local time is therefore 14:00:00 in every stored date that the tests expect at the start.
constexpr int64_t Offset = 2 * 3600;

class Timers : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::PlayerPrefs::DeleteAll();
        LocalAdProvider::Reset();
        now = NoonUtc;
        // The clock reads now on each call, so a test can change the time after objects exist. It
        // captures the fixture, which is why TearDown removes it.
        DeviceTime::clock = [this] { return std::chrono::sys_seconds{std::chrono::seconds{now}}; };
        DeviceTime::utcOffsetSeconds = Offset;
        gm = MakeObject("GameManager")->AddComponent<GameManager>();
        auto* provider = MakeObject("LocalAdProvider")->AddComponent<LocalAdProvider>();
        ads = MakeObject("AdManager")->AddComponent<AdManager>();
        ads->AdManagers = {provider};
        // Three rows make index 2 the last one, which the wrap to row 0 relies on.
        TableDataManager::Instance()->m_FreeRewardlist.resize(3);
    }
    // The labels go first because they refer to local variables of a finished test. The clock
    // stays until the objects are gone, since destroying a TimeManager writes the exit time.
    void TearDown() override {
        TimeManager::labels = {};
        FrameDriver::TearDown();
        DeviceTime::clock = nullptr;
        DeviceTime::utcOffsetSeconds.reset();
        LocalAdProvider::Reset();
        TableDataManager::ResetStatics();
    }
    // Gives an end time in ticks relative to the current device time; a negative argument gives
    // one that has already passed.
    static int64_t TicksIn(int64_t seconds) { return DeviceTime::NowTicks() + seconds * DeviceTime::TicksPerSecond; }
    int64_t now = 0;
    GameManager* gm = nullptr;
    AdManager* ads = nullptr;
};

TEST(DeviceTimeText, DatesRoundTripAndOtherFormsAreRefused) {
    EXPECT_EQ(DeviceTime::FormatDate(0), "0001/01/01 00:00:00");
    EXPECT_EQ(DeviceTime::ParseDate("0001/01/01 00:00:00"), 0);
    for (const char* text : {"2024/02/29 23:59:59", "2026/12/31 00:00:01", "1999/01/01 12:30:00"}) {
        // The result is tested for presence rather than for a nonzero value, because 0 is itself a
        // valid date.
        const auto s = DeviceTime::ParseDate(text);
        ASSERT_TRUE(s) << text;
        EXPECT_EQ(DeviceTime::FormatDate(*s), text);
    }
    // Covers wrong separators, a missing time, 29 February outside a leap year, month 13, hour 24
    // and the day written first.
    for (const char* text : {"", "2026-12-27 10:00:00", "2026/12/27", "2025/02/29 00:00:00", "2026/13/01 00:00:00",
                             "2026/12/27 24:00:00", "27/12/2026 10:00:00"})
        EXPECT_FALSE(DeviceTime::ParseDate(text)) << text;
}

TEST(DeviceTimeText, CountdownTexts) {
    struct Case {
        int64_t seconds;
        const char* text;
    };
    // Hours appear from 3600 seconds on and do not roll over into days: 90000 / 3600 gives 25.
    for (Case c : {Case{0, "00:00"}, Case{59, "00:59"}, Case{3599, "59:59"}, Case{3600, "01:00:00"},
                   Case{90000, "25:00:00"}})
        EXPECT_EQ(TimeManager::MakeTimeFromSecond(c.seconds), c.text) << c.seconds;
    // The fraction is cut off, not rounded up to a full minute.
    EXPECT_EQ(TimeManager::MakeTimeFromSecond(59.9), "00:59");
}

TEST_F(Timers, DayChecksAreDueWhenMissingUnreadableOrPast) {
    TimeManager* t = TimeManager::Instance();
    EXPECT_TRUE(t->MissionDayChk());
    t->MissionDaySetting();
    EXPECT_EQ(platform::PlayerPrefs::GetString("MissionDay"), "2026/12/30 14:00:00") << "local time, three days on";
    EXPECT_FALSE(t->MissionDayChk());
    // One second beyond the stored date, so the check is clearly past it.
    now += 3 * 86400 + 1;
    EXPECT_TRUE(t->MissionDayChk());
    platform::PlayerPrefs::SetString("SuperSaleDay", "12/31/2099 10:00:00 PM");
    EXPECT_TRUE(t->SuperSaleDayChk()) << "a date in another form counts as due";
}

TEST_F(Timers, RestartTimeCountsFromTheStoredExitOrFromTheEarliestDate) {
    // Without a stored exit the count starts in year 1, roughly 64 billion seconds ago, which
    // needs a 64-bit value.
    EXPECT_GT(TimeManager::Instance()->RestartTime, int64_t{60'000'000'000});
    // Destroying the manager stores the exit time; the next Instance call then counts from it.
    platform::Destroy(TimeManager::Instance()->gameObject());
    Step();
    EXPECT_EQ(platform::PlayerPrefs::GetString("ExitTime"), "2026/12/27 14:00:00");
    now += 1499;
    EXPECT_EQ(TimeManager::Instance()->RestartTime, 1499);
}

TEST_F(Timers, MissionPeriodCountsDownAndExpires) {
    TimeManager* t = TimeManager::Instance();
    std::string shown = "none";
    TimeManager::labels.missionTime = [&](const std::string& text) { shown = text; };
    SecurityPlayerPrefs::SetInt("nowmissionlevel", 4);
    t->SetSaleTimer(TimeManager::Mission);
    t->Init();
    EXPECT_TRUE(t->missiontimechk);
    EXPECT_EQ(shown, "24:00:00") << "the first pass runs at once";
    // Leaves 61 seconds, shown as 01:01. The 1.05 seconds of frames let the periodic pass run but
    // do not move now.
    now += 86400 - 61;
    StepSeconds(1.05f);
    EXPECT_EQ(shown, "01:01");
    now += 61;
    StepSeconds(1.05f);
    EXPECT_EQ(shown, "");
    EXPECT_FALSE(t->missiontimechk);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(SecurityPlayerPrefs::GetLong("MissionTime", -1), 0);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("nowmissionlevel", -1), 0);
}

TEST_F(Timers, FreeCoinExpiryAdvancesTheRowAndReadiesButtonsOnlyWithAnAdvert) {
    for (bool advert : {true, false}) {
        TimeManager* t = TimeManager::Instance();
        int readied = 0;
        TimeManager::labels.worldFreeCoinReady = [&] { ++readied; };
        gm->m_GameData->FreeRewardnowindex = 2;
        t->freecoinchk = true;
        LocalAdProvider::Configure({.rewardReady = advert});
        // The past end time yields no text, and freecoinchk guards the expiry: once it is false,
        // the second call below leaves the row alone.
        EXPECT_FALSE(t->RefreshTimer(TicksIn(-1), TimeManager::FreeCoin));
        EXPECT_EQ(readied, advert ? 1 : 0);
        EXPECT_FALSE(t->freecoinchk);
        EXPECT_EQ(gm->m_GameData->FreeRewardnowindex, 0) << "the last row wraps to the first";
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("FreeRewardnowindex", -1), 0);
        // Already expired: nothing more happens.
        EXPECT_FALSE(t->RefreshTimer(TicksIn(-1), TimeManager::FreeCoin));
        EXPECT_EQ(gm->m_GameData->FreeRewardnowindex, 0);
    }
}

TEST_F(Timers, ARunningFreeCoinCooldownWithoutAnAdvertShowsNoCountdown) {
    SecurityPlayerPrefs::SetLong("FreeCoinTime", TicksIn(600));
    LocalAdProvider::Configure({.rewardReady = false});
    TimeManager::Instance()->Init();
    EXPECT_FALSE(TimeManager::Instance()->freecoinchk);
    LocalAdProvider::Configure({.rewardReady = true});
    // The stored end time survived the first Init, so a second one with an advert resumes the same
    // cooldown.
    TimeManager::Instance()->Init();
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    EXPECT_EQ(TimeManager::Instance()->RefreshTimer(TimeManager::Instance()->m_freecointime, TimeManager::FreeCoin),
              "10:00");
}

TEST_F(Timers, AtTheFreeCoinExpiryWithoutAnAdvertEveryCountdownIsCleared) {
    TimeManager* t = TimeManager::Instance();
    for (bool button : {false, true}) {
        std::string world = "none", shop = "none", own = "none";
        TimeManager::labels.worldFreeCoin = [&](const std::string& text) { world = text; };
        TimeManager::labels.shopFreeCoin = [&](const std::string& text) { shop = text; };
        if (button) TimeManager::FreeCoinTimeDisplay = [&](const std::string& text) { own = text; };
        SecurityPlayerPrefs::SetLong("FreeCoinTime", TicksIn(2));
        LocalAdProvider::Configure({.rewardReady = true});
        t->Init();
        now += 1;
        StepSeconds(1.05f);
        EXPECT_EQ(shop, "00:01");
        // The advert disappears before the last second runs out, so expiry has no ready button to
        // show and must still empty the texts.
        LocalAdProvider::Configure({.rewardReady = false});
        now += 1;
        StepSeconds(1.05f);
        EXPECT_FALSE(t->freecoinchk);
        EXPECT_EQ(world, "") << button;
        EXPECT_EQ(shop, "") << button;
        EXPECT_EQ(own, button ? "" : "none");
        // This callback is separate from labels, which TearDown resets, and it refers to a
        // variable that ends with this round.
        TimeManager::FreeCoinTimeDisplay = nullptr;
    }
}

}  // namespace
