/*
 * Starts the game in a window, goes to the world map and checks two popups in turn: the daily
 * reward and the free-coin schedule. The fixture pins the device clock to a fixed hour, and the
 * test stores the preferences before it loads the scene, so the map comes up with a known state.
 * Waits run in steps with an upper bound, so a state that does not come fails an assertion and
 * does not hang the run.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

#include "GameStartWindow.h"
#include "WindowTestSupport.h"
#include "app/Scenes.h"
#include "core/display/BoosterIcon.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/rewards/DailyRewardPop.h"
#include "economy/rewards/FreeRewardPop.h"
#include "economy/rewards/FreeRewarditem.h"
#include "platform/object/GameObject.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/object/World.h"
#include "platform/sdk/Device.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

using namespace platform;

namespace {

// A weekday in the late-morning hot-time window.
GameManager::UtcTime HotHour() {
    using namespace std::chrono;
    // 10 June 2026 is a Wednesday, and the time is 11:00 UTC.
    return sys_days{year{2026} / June / 10} + hours{11};
}

class RewardsWindow : public GameStartWindow {
protected:
    // The clock is set after the base set-up, so the fixed hour holds whatever the base did to it.
    void SetUp() override {
        GameStartWindow::SetUp();
        GameManager::DeviceClock = [] { return HotHour(); };
    }
    // The condition is never true, so the wait uses up its n steps; its false result is expected
    // and dropped.
    void Steps(int n) { StepUntil([] { return false; }, n); }
    void Shot(const char* name) {
        // Only a failed save fails the test; the picture itself is not compared with anything.
        EXPECT_TRUE(backend->SaveScreenshot((std::filesystem::path(TL_BINARY_DIR) / name).string()));
    }
};

// Entering the map in a hot-time hour offers the daily reward, drawn from its layout; its close pays it into the
// map's gold. The free-coin list then shows the schedule with the current row marked.
TEST_F(RewardsWindow, AHotTimeEntryOffersTheDailyRewardAndTheScheduleLists) {
    SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
    SecurityPlayerPrefs::SetInt("CurrentStage", 4);
    SecurityPlayerPrefs::SetString("BestStartData", "3213");
    SecurityPlayerPrefs::SetInt("MyGold", 500);
    // Rows count from 0, so this is the third row, the one whose mark is checked at the end.
    SecurityPlayerPrefs::SetInt("FreeRewardnowindex", 2);
    ASSERT_TRUE(SceneManager::LoadScene("Threematch"));
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000));
    GameManager* gm = GameManager::Instance();
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    ASSERT_TRUE(StepUntil([&] { return popups->IsOpen(DailyRewardPop::Slot) && popups->SlotObject(0)->activeSelf(); }, 300));
    Steps(40);
    auto* pop = popups->SlotComponent<DailyRewardPop>(DailyRewardPop::Slot);
    EXPECT_EQ(pop->title->text(), TableDataManager::GetLocalizeText(DailyRewardPop::DailyTitle));
    const std::string sprite = pop->DailyRewardSpr->spriteName();
    // The test does not fix which reward is offered, so gold and the three boosters are all
    // accepted.
    EXPECT_TRUE(sprite == DailyRewardPop::DailyGoldSprite || sprite == BoosterIcon(0) || sprite == BoosterIcon(1) ||
                sprite == BoosterIcon(2))
        << sprite;
    EXPECT_TRUE(pop->AdsRewardBtn->activeSelf()) << "the local provider has an advert ready";
    Shot("daily-reward.png");

    // Read before the close, so the checks below do not depend on what closing does to the popup.
    const int type = pop->DailyRewardtype, amount = pop->DailyRewardcnt;
    pop->BackButtonClick();
    ASSERT_TRUE(StepUntil([&] { return !popups->IsOpen(DailyRewardPop::Slot) && gm->m_isTouch; }, 600));
    Steps(5);
    // Only a gold reward changes these sums: with an amount of 100, both the save and the map's
    // label must read 600.
    if (type == DailyRewardPop::Gold) {
        EXPECT_EQ(gm->m_GameData->MyGold, 500 + amount);
        EXPECT_EQ(WorldMapUI::instance->MyGold->text(), std::to_string(500 + amount));
    }

    WorldMapUI::instance->freecoinlistclick();
    ASSERT_TRUE(StepUntil([&] { return popups->SlotObject(FreeRewardPop::Slot)->activeSelf(); }, 120));
    Steps(40);
    auto* schedule = popups->SlotComponent<FreeRewardPop>(FreeRewardPop::Slot);
    // Stops the test here if there is no third row, before the next line indexes it.
    ASSERT_GT(schedule->rows.size(), 2u);
    EXPECT_TRUE(schedule->rows[2]->nowreward->activeSelf());
    Shot("free-reward-schedule.png");
}

}  // namespace
