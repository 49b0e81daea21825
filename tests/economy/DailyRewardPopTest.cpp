#include <gtest/gtest.h>

#include <string>

#include "RewardFixture.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "economy/rewards/DailyRewardPop.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/StageItemManager.h"

namespace {

class DailyRewardOffer : public RewardFixture {
protected:
    DailyRewardPop* Daily() const { return Pop<DailyRewardPop>(DailyRewardPop::Slot); }
    bool On(const platform::Ref<platform::GameObject>& o) const { return o->activeSelf(); }
    void Close() {
        Daily()->BackButtonClick();
        FinishClose();
    }
};

// The hot-time gold is the early amount up to 20 cleared stages and the later one after; the close pays it once
// and moves the daily date on.
TEST_F(DailyRewardOffer, GoldFollowsTheClearedStages) {
    struct Case { int cleared; int paid; };
    for (const Case c : {Case{20, 100}, Case{21, 200}}) {
        mapGold.clear();
        dailySettings = 0;
        DailyRows({0, 0, 100, 200});
        map->TotalnowStage = c.cleared;
        Open(DailyRewardPop::Slot);
        DailyRewardPop* pop = Daily();
        EXPECT_EQ(pop->title->text(), TableDataManager::GetLocalizeText(DailyRewardPop::DailyTitle));
        EXPECT_EQ(pop->DailyRewardSpr->spriteName(), "gold_02");
        EXPECT_EQ(pop->DailyRewardLabel->text(), std::to_string(c.paid));
        EXPECT_TRUE(pop->DailyRewardLabel->gameObject()->activeSelf());
        EXPECT_FALSE(On(pop->RewardCover));
        Close();
        EXPECT_FALSE(pm->IsOpen(DailyRewardPop::Slot));
        EXPECT_EQ(mapGold, std::vector<int>{c.paid}) << c.cleared;
        EXPECT_EQ(dailySettings, 1);
    }
}

// A booster row gives one of the booster its first amount names, stored under its key, with no amount shown.
TEST_F(DailyRewardOffer, BoosterRowGivesOneBooster) {
    DailyRows({0, 1, 2, 0});
    gm->m_GameData->MyItemCnt = {0, 0, 4};
    Open(DailyRewardPop::Slot);
    DailyRewardPop* pop = Daily();
    EXPECT_EQ(pop->itemtype, 2);
    EXPECT_EQ(pop->DailyRewardcnt, 1);
    EXPECT_EQ(pop->DailyRewardSpr->spriteName(), "UI_Icon_ColorThunder");
    EXPECT_FALSE(pop->DailyRewardLabel->gameObject()->activeSelf());
    Close();
    EXPECT_EQ(gm->m_GameData->MyItemCnt, (std::vector<int>{0, 0, 5}));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem2", 0), 5);
    EXPECT_TRUE(mapGold.empty());
}

// A watched advert doubles the reward once: the cover shows, the button goes, and the close pays the double.
TEST_F(DailyRewardOffer, DoubledFiftyPaysAHundred) {
    DailyRows({0, 0, 50, 50});
    Adverts(true);
    Open(DailyRewardPop::Slot);
    DailyRewardPop* pop = Daily();
    ASSERT_TRUE(On(pop->AdsRewardBtn));
    EXPECT_EQ(Events(DailyRewardPop::ExposureEvent), 1);
    pop->OnClickAddReward();
    EXPECT_EQ(Events(DailyRewardPop::ChoiceEvent), 1);
    EXPECT_EQ(pop->DailyRewardcnt, 50) << "the advert answers on a later frame";
    Step();
    EXPECT_EQ(pop->DailyRewardcnt, 100);
    EXPECT_EQ(pop->DailyRewardLabel->text(), "100");
    EXPECT_TRUE(On(pop->RewardCover));
    EXPECT_FALSE(On(pop->AdsRewardBtn));
    Close();
    EXPECT_EQ(mapGold, std::vector<int>{100});
}

// A failed or declined advert leaves the reward and the offer as they were.
TEST_F(DailyRewardOffer, AnAdvertNotWatchedDoublesNothing) {
    for (auto outcome : {LocalAdProvider::Outcome::Fail, LocalAdProvider::Outcome::Decline}) {
        mapGold.clear();
        pm->Init();
        DailyRows({0, 0, 50, 50});
        Adverts(true, outcome);
        Open(DailyRewardPop::Slot);
        DailyRewardPop* pop = Daily();
        pop->OnClickAddReward();
        Step(2);
        EXPECT_EQ(pop->DailyRewardcnt, 50);
        EXPECT_FALSE(On(pop->RewardCover));
        EXPECT_TRUE(On(pop->AdsRewardBtn));
        Close();
        EXPECT_EQ(mapGold, std::vector<int>{50});
    }
}

// With no advert ready the doubling waits hidden, and is offered the frame one is.
TEST_F(DailyRewardOffer, TheOfferWaitsForAReadyAdvert) {
    DailyRows({0, 0, 50, 50});
    Adverts(false);
    Open(DailyRewardPop::Slot);
    DailyRewardPop* pop = Daily();
    Step(5);
    EXPECT_FALSE(On(pop->AdsRewardBtn));
    EXPECT_EQ(Events(DailyRewardPop::ExposureEvent), 0);
    Adverts(true);
    Step(2);
    EXPECT_TRUE(On(pop->AdsRewardBtn));
    EXPECT_EQ(Events(DailyRewardPop::ExposureEvent), 1);
}

// A daily table shorter than the draw's range keeps the last reward rather than reading past its end.
TEST_F(DailyRewardOffer, AShortTableKeepsTheLastReward) {
    TableDataManager::Instance()->m_DailyReward.clear();
    Daily()->DailyRewardcnt = 30;
    Open(DailyRewardPop::Slot);
    EXPECT_EQ(Daily()->DailyRewardLabel->text(), "30");
    Close();
    EXPECT_EQ(mapGold, std::vector<int>{30});
}

}  // namespace
