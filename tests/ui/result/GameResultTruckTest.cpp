#include <gtest/gtest.h>

#include <vector>

#include "core/table/TableDataManager.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/StageFlowFixture.h"

namespace {

class GameResultTruck : public StageFlowFixture {};

}  // namespace

// The truck a stage can win is the last grade opened between the truck level and the stage; only a 3-star result
// with star-3 gold wins it, and a stage below the truck level or already at 3 stars shows none.
TEST_F(GameResultTruck, TheTruckToWinIsTheLastGradeOpenedUpToTheStage) {
    auto& trucks = TableDataManager::Instance()->m_Foodtruck;
    trucks = {FoodTruckinfo{0, 1, 10}, FoodTruckinfo{1, 2, 16}, FoodTruckinfo{2, 3, 22}, FoodTruckinfo{3, 4, 40}};
    struct Case {
        const char* what;
        int stage, before, stars, star3Gold;
        int grade;  // -1: no truck shown
        bool won;
    };
    const Case cases[] = {
        {"below the truck level", 15, 0, 3, 30, -1, false},
        {"at the truck level", 16, 0, 2, 0, 1, false},
        {"a later grade opened", 30, 1, 3, 30, 2, true},
        {"three stars without star-3 gold", 30, 2, 3, 0, 2, false},
        {"already at three stars", 30, 3, 3, 30, -1, false},
    };
    Played(5, 100);
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<int> won;
        GameResultPop::services.addToCarPort = [&](int grade) { won.push_back(grade); };
        GameManager* gm = GameManager::Instance();
        gm->rewardTruckgrade = -1;
        driver->m_StageIndex = c.stage;
        r->beforestarcnt = c.before;
        r->starcnt = c.stars;
        r->rewardstarlist = {10, 20, c.star3Gold};
        r->rewardtruck->SetActive(false);
        r->RewardTruckSetting();
        EXPECT_EQ(gm->rewardTruckgrade, c.grade);
        EXPECT_EQ(r->rewardtruck->activeSelf(), c.grade >= 0);
        EXPECT_EQ(won, c.won ? std::vector<int>{c.grade} : std::vector<int>{});
    }
    GameResultPop::services.addToCarPort = nullptr;
}

// The reward truck's routine waits, marks the presentation skipped and opens the reward-truck popup.
TEST_F(GameResultTruck, TheRewardTruckOpensItsPopupAfterItsPause) {
    Played(5, 100);
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    r->resultskipchk = false;
    r->StartCoroutine(r->RewardFoodTruck());
    StepSeconds(0.5f);
    EXPECT_FALSE(popups->IsOpen(Popup_Manager::SlotRewardTruck));
    StepSeconds(0.5f);
    EXPECT_TRUE(r->resultskipchk);
    EXPECT_TRUE(popups->IsOpen(Popup_Manager::SlotRewardTruck));
}
