/*
 * Drives the controls laid over the world map: the gold counter, the free-coin button with its
 * advert and cool-down, the mission button, the cheat panel and the special-shop bag. Each test
 * starts on the map at the first node with a reset advert provider, calls a handler on the
 * controls and steps frames for the parts that run over time. Results are read from the widgets,
 * from the stored preferences and from the popup history. The reward table, the advert provider
 * and the device clock are shared state which the tests replace to fix the outcome.
 */
#include <gtest/gtest.h>

#include <chrono>

#include "MapFixture.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "economy/time/DeviceTime.h"
#include "economy/time/TimeManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/World.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIInputField.h"
#include "platform/widgets/UILabel.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

namespace {

class WorldMapControls : public MapFixture {
protected:
    void SetUp() override {
        MapFixture::SetUp();
        // The provider's configuration and call log are static, so they are reset on both sides of
        // a test to keep one test's advert setup out of the next.
        LocalAdProvider::Reset();
        StartAt(0, 0);
        EnterMap();
    }
    void TearDown() override {
        LocalAdProvider::Reset();
        MapFixture::TearDown();
    }
    bool Shown(const platform::Ref<platform::GameObject>& o) const { return o->activeSelf(); }
    bool CountdownShown() const { return controls->freecointime->gameObject()->activeSelf(); }
    // Replaces the whole reward table. In the rows used here the second field is the cool-down in
    // seconds, and the last field of a row that pays gold is the amount.
    void SetRows(std::vector<FreeReward> rows) { TableDataManager::Instance()->m_FreeRewardlist = std::move(rows); }
};

TEST_F(WorldMapControls, GoldCountsUpInStepsByTheAmountAndGivesTouchBack) {
    struct Case {
        int amount, step, frames;
    };
    // The step grows with the amount, and a remainder costs one more frame: 5000 in steps of 200
    // takes 25 frames, while 5001 moves up to steps of 1000 and takes 6, the last one for the
    // single coin left over.
    for (const Case c : {Case{100, 50, 2}, Case{5000, 200, 25}, Case{5001, 1000, 6}}) {
        game->m_GameData->MyGold = 40;
        controls->GoldSetting(c.amount);
        // The full sum is stored at once and only the label counts up, so leaving in the middle of
        // the animation loses no gold.
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 40 + c.amount);
        EXPECT_FALSE(game->m_isTouch);
        EXPECT_TRUE(Shown(controls->dailyrewardgold));
        ASSERT_TRUE(StepUntil([&] { return controls->addmoney < c.amount; }, 60));
        EXPECT_EQ(controls->movegab, c.step) << c.amount;
        // The wait above ends on the frame that took the first step, so the count starts at 1. For
        // 100 that frame leaves 50, and one more brings it to 0, which makes 2.
        int frames = 1;
        while (controls->addmoney > 0 && frames < 100) Step(), ++frames;
        EXPECT_EQ(frames, c.frames) << c.amount;
        Step();
        EXPECT_EQ(controls->MyGold->text(), std::to_string(40 + c.amount));
        EXPECT_EQ(controls->MyGold->fontSize(), WorldMapUI::GoldFontSize);
        EXPECT_TRUE(game->m_isTouch);
        EXPECT_FALSE(Shown(controls->dailyrewardgold));
    }
    // Away from the map only the stored gold changes.
    game->SetGameState(GAMESTATE::ThreeMatch);
    controls->GoldSetting(70);
    EXPECT_TRUE(game->m_isTouch);
    // The last case ended at 5041, so the store now holds 5111 while the label keeps 5041.
    EXPECT_EQ(game->m_GameData->MyGold, 40 + 5001 + 70);
    EXPECT_EQ(controls->MyGold->text(), std::to_string(40 + 5001));
}

TEST_F(WorldMapControls, WithoutTheGoldEffectTheGoldStillCountsUpAndTouchComesBack) {
    // The effect object is destroyed before the count starts, to show that neither the label nor
    // the return of touch depends on it.
    platform::Scene::Current().Destroy(controls->dailyrewardgold.Get());
    Step();
    game->m_GameData->MyGold = 40;
    controls->GoldSetting(100);
    StepSeconds(2.f);
    EXPECT_EQ(controls->MyGold->text(), "140");
    EXPECT_TRUE(game->m_isTouch);
}

TEST_F(WorldMapControls, TheFreeCoinButtonFollowsTheAdvertAndTheCoolDown) {
    SetRows({{0, 600, 0, 0, 300}, {1, 900, 1, 0, 1}});
    // No advert: the cover without a countdown; a tap reaches the facade, which has nothing to show.
    LocalAdProvider::Configure({.rewardReady = false});
    controls->FreeCoinSetting();
    EXPECT_TRUE(Shown(controls->freecoin_cover));
    EXPECT_FALSE(CountdownShown());
    EXPECT_TRUE(controls->freecoinAnimator->GetBool(WorldMapUI::IdleStop));
    controls->freecoinclick();
    Step(2);
    EXPECT_EQ(game->m_GameData->MyGold, 0);

    // An advert ready: the button is live; a granted advert pays row 0's gold and starts its cool-down.
    LocalAdProvider::Configure({.rewardReady = true});
    controls->FreeCoinSetting();
    EXPECT_FALSE(Shown(controls->freecoin_cover));
    EXPECT_TRUE(Shown(controls->freecoineffect));
    EXPECT_TRUE(controls->freecoinAnimator->GetBool(WorldMapUI::IdleAni));
    // Taken before the tap, so it is a lower bound: the cool-down starts a little later on the
    // running clock, and the stored end is compared with GE instead of an exact value.
    const int64_t before = DeviceTime::NowTicks();
    controls->freecoinclick();
    Step(2);
    EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
    EXPECT_TRUE(CountdownShown());
    EXPECT_EQ(game->m_GameData->MyGold, 300);
    const int64_t stored = SecurityPlayerPrefs::GetLong("FreeCoinTime", 0);
    EXPECT_GE(stored, before + 600 * DeviceTime::TicksPerSecond);
    EXPECT_EQ(controls->freecointime->text(), "10:00");
    // While the countdown shows a tap does nothing.
    const size_t calls = LocalAdProvider::Calls().size();
    // The gold just paid counts up with touch blocked. Waiting for touch to return makes sure that
    // the next tap is refused because of the countdown and not because of the block.
    StepUntil([&] { return game->m_isTouch; }, 120);
    controls->freecoinclick();
    Step(2);
    EXPECT_EQ(LocalAdProvider::Calls().size(), calls);

    // A row of type 1 opens the daily reward in advert mode instead of paying gold; the cool-down starts anyway.
    game->m_GameData->FreeRewardnowindex = 1;
    controls->AdsRewardResult();
    EXPECT_TRUE(game->m_adsRewardchk);
    EXPECT_EQ(popups->popup_index, WorldMapUI::SlotDailyReward);
    EXPECT_EQ(game->m_GameData->MyGold, 300);
    EXPECT_GE(SecurityPlayerPrefs::GetLong("FreeCoinTime", 0), before + 900 * DeviceTime::TicksPerSecond);
}

TEST_F(WorldMapControls, TheCountdownRunsOnTheClockAndItsEndReadiesTheButton) {
    int64_t now = 1798372800;
    // The clock reads the local variable by reference, so adding to now moves the time. Frames
    // alone do not advance it.
    DeviceTime::clock = [&now] { return std::chrono::sys_seconds{std::chrono::seconds{now}}; };
    SetRows({{0, 90, 0, 0, 50}});
    LocalAdProvider::Configure({.rewardReady = true});
    controls->VideoRewardResultSetting();
    controls->AdsRewardResult();
    EXPECT_EQ(controls->freecointime->text(), "01:30");
    // 61 of the 90 seconds are gone, which leaves 29. The 30 added further down make 91, just past
    // the end.
    now += 61;
    Step(70);
    EXPECT_EQ(controls->freecointime->text(), "00:29");
    EXPECT_TRUE(CountdownShown());
    now += 30;
    Step(70);
    EXPECT_FALSE(TimeManager::Instance()->freecoinchk);
    EXPECT_FALSE(CountdownShown());
    EXPECT_FALSE(Shown(controls->freecoin_cover));
    const int64_t end = now;
    // The clock outlives this test body, so it is swapped for one that holds its own copy of the
    // time. The first lambda would keep a reference to a variable that no longer exists when
    // TearDown or a later caller asks for the time.
    DeviceTime::clock = [end] { return std::chrono::sys_seconds{std::chrono::seconds{end}}; };
}

TEST_F(WorldMapControls, TheMissionButtonOpensByLevel) {
    struct Case {
        int level, slot;
    };
    for (const Case c : {Case{4, WorldMapUI::SlotSpecialMission}, Case{5, WorldMapUI::SlotMissionReward}, Case{6, -1}}) {
        // Popups, history and touch are put back for each case, so the history holds only the push
        // of this click and an earlier popup cannot block it.
        popups->Init();
        popups->PushHistory.clear();
        game->m_isTouch = true;
        game->m_GameData->NowMissionLevel = c.level;
        controls->MissionIconClick();
        if (c.slot < 0) EXPECT_TRUE(popups->PushHistory.empty()) << c.level;
        else EXPECT_EQ(popups->PushHistory, std::vector<int>{c.slot}) << c.level;
    }
}

TEST_F(WorldMapControls, TheCheatClearStopsInTheFirstPartItDoesNotPass) {
    game->isCheatModeOn = false;
    controls->showUICheat(true);
    EXPECT_FALSE(Shown(controls->UI_cheat));
    game->isCheatModeOn = true;
    controls->showUICheat(true);
    EXPECT_TRUE(Shown(controls->UI_cheat));

    // An unrelated key shows whether the preferences were wiped: it survives the call that does
    // nothing and is gone after the real one.
    SecurityPlayerPrefs::SetInt("Marker", 7);
    controls->ui_input_stage_num->SetValue("1");
    controls->cheatClearStage();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Marker", 0), 7) << "N = 1 does nothing";
    EXPECT_FALSE(platform::World::QuitRequested());

    // Stages 1 to 4: part 0 (3 nodes) passes, part 1 (5 nodes) does not.
    controls->ui_input_stage_num->SetValue("5");
    controls->cheatClearStage();
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Marker", 0), 0);
    // Entering 5 clears the 4 stages before it. Part 0 uses up 3 of them, so 1 is left over, and
    // the player stands in part 1 at index 1.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenPart", -1), 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage", -1), 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 10000);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(game->m_GameData->GetBestStarCount(s), 3) << s;
    EXPECT_EQ(game->m_GameData->GetBestStarCount(5), 0);
    EXPECT_TRUE(platform::World::QuitRequested());
}

}  // namespace

// Nothing shown on the map looks like a button without doing something; the special-shop bag opens the package offer.
TEST_F(WorldMapControls, EveryButtonOfTheMapDoesSomething) {
    platform::GameObject* bag = nullptr;
    for (platform::UIButton* b : controls->gameObject()->GetComponentsInChildren<platform::UIButton>(true)) {
        // Hidden buttons are left out of this check, but the search for the bag below looks at
        // every button found.
        if (b->gameObject()->activeInHierarchy()) EXPECT_FALSE(b->onClick.empty()) << b->gameObject()->name() << " does nothing";
        if (b->gameObject()->name() == "specialShopButton") bag = b->gameObject();
    }
    ASSERT_NE(bag, nullptr);
    popups->Init();
    popups->PushHistory.clear();
    game->m_isTouch = true;
    bag->GetComponent<platform::UIButton>()->Click();
    EXPECT_EQ(popups->PushHistory, std::vector<int>{WorldMapUI::SlotPackage});
}
