/*
 * Checks when the daily login reward may be asked for again, with the real client component and
 * the installed screen hooks. The fixture replaces the device clock with its own time value, and
 * the test moves that value across a midnight and a year's end. The save's day and claimed flag
 * decide whether a request is queued or the caller is answered at once.
 */
#include <chrono>

#include "core/save/GameData.h"

#include "economy/ads/AdManager.h"
#include "services/kovalink/Kovalink_Manager.h"
#include "ui/kovalink/KovalinkScreens.h"
#include "ui/popups/PopupFixture.h"
#include "ui/result/GameResultPop.h"

namespace {

using namespace std::chrono;

// The reward-point client wired to the game's screens and clock, as the start-up does on a Korean device.
class KovalinkScreensTest : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        // Routes and services are static and shared with other tests, so they are kept here and
        // put back in TearDown.
        savedRoutes = AdManager::routes;
        savedResult = GameResultPop::services;
        GameManager::ForgetNetworkTime();
        // The lambda reads the fixture's member through this, so TearDown must clear the clock
        // before the fixture is gone.
        GameManager::DeviceClock = [this] { return now; };
        MakeObject("Kovalink_Manager")->AddComponent<Kovalink_Manager>();
        Step();
        KovalinkScreens::Install();
    }
    void TearDown() override {
        Kovalink_Manager::hooks = {};
        AdManager::routes = savedRoutes;
        GameResultPop::services = savedResult;
        GameManager::DeviceClock = nullptr;
        GameManager::ForgetNetworkTime();
        PopupFixture::TearDown();
    }

    GameManager::UtcTime now{};
    AdManager::Routes savedRoutes;
    GameResultPop::Services savedResult;
};

TEST_F(KovalinkScreensTest, TheDailyLoginIsDueAgainAtUtcMidnightOfTheNetworkTime) {
    GameData& save = *gm->m_GameData;
    // The save starts with day 14 already claimed, so the first case, still on the 14th, has
    // nothing to send.
    save.DailyDay = 14;
    save.DailyDayCheck = true;
    struct Case {
        const char* name;
        GameManager::UtcTime at;
        int day;
        bool sent;
    };
    const Case cases[] = {
        {"a second before midnight: done for the day", sys_days{year{2026} / 12 / 14} + hours{23} + minutes{59} + seconds{59}, 14, false},
        {"midnight: due again", sys_days{year{2026} / 12 / 15}, 15, true},
        {"the last second of the year", sys_days{year{2026} / 12 / 31} + hours{23} + minutes{59} + seconds{59}, 31, true},
        {"new year", sys_days{year{2027} / 1 / 1}, 1, true},
    };
    Kovalink_Manager* client = Kovalink_Manager::Instance();
    ASSERT_NE(client, nullptr);
    // The cases share one save and depend on their order: each starts from the day the one before
    // it left behind.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A remembered network time would hide the new clock value, so it is dropped before the
        // time is changed.
        GameManager::ForgetNetworkTime();
        now = c.at;
        bool answered = false;
        // Requests from earlier cases may still be pending, so the growth is compared, not the
        // total.
        const int before = client->PendingExchanges();
        client->Request_DailyLoginReward([&](bool) { answered = true; });
        EXPECT_EQ(save.DailyDay, c.day);
        EXPECT_EQ(client->PendingExchanges() - before, c.sent ? 1 : 0);
        EXPECT_EQ(answered, !c.sent) << "done for the day answers at once";
        if (c.sent) {
            EXPECT_FALSE(save.DailyDayCheck);
        }
    }
}

}  // namespace
