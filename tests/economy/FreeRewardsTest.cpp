/*
 * Drives the advert button, the popup it leads to, the reward schedule and the gold-box gift
 * through the real managers, with the outcome of each video chosen by the test through Adverts().
 * A case first writes the shared state (game data, cool-down flag, reward table), then clicks or
 * opens, lets frames run, and reads back the widgets, the goods in memory and the stored
 * preferences. The managers outlive a loop pass, so each case resets whatever the previous one
 * changed and a later check depends on.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RewardFixture.h"
#include "core/display/BoosterIcon.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "economy/rewards/DailyRewardPop.h"
#include "economy/rewards/FreeCoinMovie.h"
#include "economy/rewards/FreeRewardPop.h"
#include "economy/rewards/FreeRewarditem.h"
#include "economy/rewards/Special_Gift.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/StageItemManager.h"

namespace {

// Adds a wired advert button to the reward fixture, so a test only has to choose the advert's
// outcome and call Watch().
class FreeRewards : public RewardFixture {
protected:
    void SetUp() override {
        RewardFixture::SetUp();
        platform::GameObject* button = MakeObject("FreeCoin");
        movie = button->AddComponent<FreeCoinMovie>();
        // The countdown label and the sparkle are children of the button and are assigned before
        // Step(), so the first frame runs with both in place.
        movie->freecointime = MakeObject("FreeCoinTime", button->transform())->AddComponent<platform::UILabel>();
        movie->freecoineffect = MakeObject("Sparkle", button->transform());
        Step();
    }
    // Watches a video and lets its answer and the popup it opens arrive.
    void Watch() {
        movie->freecoinclick();
        // The popup opens only after ParentsDelay, so the wait goes 0.1 s past it; a shorter one
        // would check before the popup is there.
        StepSeconds(Popup_Manager::ParentsDelay + 0.1f);
    }
    FreeCoinMovie* movie = nullptr;
};

// A gold row pays its gold once, at the video's end, and the reward popup only shows it; a booster row gives
// one booster whatever the number it shows. Either starts the row's cool-down.
TEST_F(FreeRewards, AWatchedVideoPaysTheCurrentRowOnce) {
    // `gold` and `boosters` are what the row must add, `sprite` and `label` what the popup must
    // show. Row 0 takes 1000 gold to 1050 and leaves the boosters alone; row 3 leaves the gold at
    // 1000 and adds one to booster 1.
    struct Case { int row; int gold; std::vector<int> boosters; const char* sprite; const char* label; };
    const Case cases[] = {
        {0, 50, {0, 0, 0}, "gold_01", "50"},
        {3, 0, {0, 1, 0}, "UI_Icon_CrossBomb", "7"},
    };
    // The amount is set to 7 so that it differs from the single booster granted: paying by the
    // number shown would give {0, 7, 0} and fail.
    TableDataManager::Instance()->m_FreeRewardlist[3].reward = 7;
    for (const Case& c : cases) {
        pm->Init();
        // The preceding row leaves the cool-down running, so it is cleared here before the next
        // video.
        TimeManager::Instance()->freecoinchk = false;
        gm->m_GameData->MyGold = 1000;
        gm->m_GameData->MyItemCnt = {0, 0, 0};
        gm->m_GameData->FreeRewardnowindex = c.row;
        Adverts(true);
        Watch();
        ASSERT_TRUE(Shown(DailyRewardPop::Slot)) << c.row;
        DailyRewardPop* pop = Pop<DailyRewardPop>(DailyRewardPop::Slot);
        EXPECT_EQ(pop->title->text(), TableDataManager::GetLocalizeText(DailyRewardPop::AdvertTitle));
        EXPECT_EQ(pop->DailyRewardSpr->spriteName(), c.sprite);
        EXPECT_EQ(pop->DailyRewardLabel->text(), c.label);
        EXPECT_FALSE(pop->AdsRewardBtn->activeSelf());
        EXPECT_TRUE(TimeManager::Instance()->freecoinchk);
        EXPECT_GT(SecurityPlayerPrefs::GetLong("FreeCoinTime", 0), 0);
        EXPECT_FALSE(movie->freecoineffect->activeSelf());
        EXPECT_TRUE(movie->freecointime->gameObject()->activeSelf());
        pop->BackButtonClick();
        FinishClose();
        EXPECT_FALSE(gm->m_adsRewardchk);
        EXPECT_EQ(gm->m_GameData->MyGold, 1000 + c.gold) << c.row;
        // Only a gold row compares the stored gold: the reset to 1000 above changes memory alone,
        // so in the booster row the store may still hold the 1050 saved by the row before.
        if (c.gold) {
            EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 1000 + c.gold);
        }
        EXPECT_EQ(gm->m_GameData->MyItemCnt, c.boosters) << c.row;
        EXPECT_TRUE(mapGold.empty()) << "the close of an advert reward pays nothing more";
        EXPECT_EQ(dailySettings, 0);
    }
}

// A failed or declined video, or a click while a move plays out, gives nothing and starts no cool-down.
TEST_F(FreeRewards, AVideoNotWatchedGivesNothing) {
    for (auto outcome : {LocalAdProvider::Outcome::Fail, LocalAdProvider::Outcome::Decline}) {
        gm->m_GameData->MyGold = 1000;
        Adverts(true, outcome);
        Watch();
        EXPECT_FALSE(pm->IsOpen(DailyRewardPop::Slot));
        EXPECT_EQ(gm->m_GameData->MyGold, 1000);
        EXPECT_FALSE(TimeManager::Instance()->freecoinchk);
        EXPECT_TRUE(movie->freecoineffect->activeSelf()) << "the button stays ready";
    }
    // The advert is ready again with its default outcome, which leaves the touch flag as the one
    // thing that can stop this click.
    Adverts(true);
    gm->m_isTouch = false;
    Watch();
    // The two calls are the failed and the declined video from the loop; a third would mean the
    // held click had started one.
    EXPECT_EQ(LocalAdProvider::Calls().size(), 2u) << "no video while touch is held";
}

// The button's look follows the advert and the shared cool-down, and the timers reach it while it is shown.
TEST_F(FreeRewards, TheButtonShowsReadyWaitingOrNoAdvert) {
    struct Case { bool ready; bool cooling; bool sparkle; bool countdown; };
    const Case cases[] = {{true, false, true, false}, {true, true, false, true}, {false, false, false, false}};
    for (const Case& c : cases) {
        Adverts(c.ready);
        TimeManager::Instance()->freecoinchk = c.cooling;
        // Hidden first, so a countdown seen below was switched on by the button and is not left
        // over from the previous case.
        movie->freecointime->gameObject()->SetActive(false);
        // Switching the object off and on makes the button read the advert and the cool-down
        // afresh, since the lines above change them without telling it.
        movie->gameObject()->SetActive(false);
        movie->gameObject()->SetActive(true);
        EXPECT_EQ(movie->freecoineffect->activeSelf(), c.sparkle);
        EXPECT_EQ(movie->freecointime->gameObject()->activeSelf(), c.countdown);
    }
    ASSERT_TRUE(TimeManager::FreeCoinTimeDisplay);
    TimeManager::FreeCoinTimeDisplay("04:59");
    EXPECT_EQ(movie->freecointime->text(), "04:59");
    movie->gameObject()->SetActive(false);
    // The callback is static and outlives the button, so hiding the button has to clear it.
    EXPECT_FALSE(TimeManager::FreeCoinDisplay);
}

// The schedule lists every row with its picture and amount and marks the current one, the last included.
TEST_F(FreeRewards, TheScheduleMarksTheCurrentRow) {
    const auto& list = TableDataManager::Instance()->m_FreeRewardlist;
    // With fewer than two rows the first and the last would be the same case.
    ASSERT_GE(list.size(), 2u);
    for (const int current : {0, static_cast<int>(list.size()) - 1}) {
        pm->Init();
        gm->m_GameData->FreeRewardnowindex = current;
        Open(FreeRewardPop::Slot);
        FreeRewardPop* pop = Pop<FreeRewardPop>(FreeRewardPop::Slot);
        ASSERT_EQ(pop->rows.size(), list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const FreeRewarditem* item = pop->rows[i].Get();
            const bool marked = static_cast<int>(i) == current;
            EXPECT_EQ(item->itemindex, static_cast<int>(i));
            EXPECT_EQ(item->listindex->text(), std::to_string(i + 1));
            EXPECT_EQ(item->nowreward->activeSelf(), marked) << i;
            // Comparing the two truths checks both directions: the current row has the marked size
            // and no other row does.
            EXPECT_EQ(item->listindex->fontSize() == FreeRewardPop::CurrentFontSize, marked) << i;
            // Booster kinds count from 1 while BoosterIcon counts from 0, so kind 1 asks for icon
            // 0; a gold row of kind 1 shows "gold_01".
            const std::string picture = list[i].type == 1 ? std::string(BoosterIcon(list[i].kind - 1))
                                                            : "gold_0" + std::to_string(list[i].kind);
            EXPECT_EQ(item->rewarditem->spriteName(), picture);
            EXPECT_EQ(item->rewarditemcount->text(), std::to_string(list[i].reward));
        }
        const platform::Transform* marker = pop->m_Current->transform();
        const platform::Transform* row = pop->rows[static_cast<size_t>(current)]->transform();
        // Positions are in world space but CurrentDrop is in the parent's units, hence the scale:
        // at a parent scale of 0.5 the marker sits half of CurrentDrop below its row.
        EXPECT_NEAR(marker->position().y, row->position().y - FreeRewardPop::CurrentDrop * marker->parent()->lossyScale().y, 1e-3f);
    }
}

// The gold-box gift pays the box's gold as it opens, once, and hands the amount to the map's count-up.
TEST_F(FreeRewards, TheGoldBoxGiftPaysOnce) {
    // Set before the popup opens, because opening is what pays: 500 + 120 gives the 620 checked
    // while the gift is still on screen.
    map->Gold = 120;
    gm->m_GameData->MyGold = 500;
    Open(Special_Gift::Slot);
    const Special_Gift* gift = Pop<Special_Gift>(Special_Gift::Slot);
    EXPECT_EQ(gift->gold_label->text(), "+120");
    EXPECT_EQ(gift->title->text(), TableDataManager::GetLocalizeText(Special_Gift::TitleText));
    EXPECT_EQ(gift->btn->text(), TableDataManager::GetLocalizeText(Special_Gift::ButtonText));
    EXPECT_EQ(gm->m_GameData->MyGold, 620);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 620);
    Pop<Special_Gift>(Special_Gift::Slot)->BackButtonClick();
    FinishClose();
    EXPECT_FALSE(pm->IsOpen(Special_Gift::Slot));
    // A further second after the close gives any late payment time to show; the gold must still be
    // 620.
    StepSeconds(1.f);
    EXPECT_EQ(gm->m_GameData->MyGold, 620);
    EXPECT_TRUE(mapGold.empty());
}

}  // namespace
