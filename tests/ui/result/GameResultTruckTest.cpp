#include <gtest/gtest.h>

#include <vector>

#include "core/table/TableDataManager.h"
#include "platform/widgets/UISprite.h"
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

// With the packaged truck table: the truck a stage shows is the last grade opened from the truck level up to the
// stage, drawn as that grade's own picture.
TEST_F(GameResultTruck, ThePackagedTablePicksTheGradeOpenedByTheStage) {
    auto& trucks = TableDataManager::Instance()->m_Foodtruck;
    trucks.clear();
    TableDataManager::Instance()->Load_FoodTruck();
    ASSERT_EQ(trucks.size(), 15u);
    const std::pair<int, int> cases[] = {{1, -1},  {15, -1},  {16, 1},   {24, 1},   {25, 2},
                                         {39, 2},  {40, 3},   {449, 13}, {450, 14}, {900, 14}};
    Played(5, 100);
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    auto* picture = r->rewardtruck->GetComponent<platform::UISprite>();
    ASSERT_TRUE(picture);
    for (const auto& [stage, grade] : cases) {
        SCOPED_TRACE(stage);
        GameManager* gm = GameManager::Instance();
        gm->rewardTruckgrade = -1;
        picture->SetSpriteName("UI_Icon_Truck");
        driver->m_StageIndex = stage;
        r->beforestarcnt = 0;
        r->starcnt = 2;
        r->RewardTruckSetting();
        EXPECT_EQ(gm->rewardTruckgrade, grade);
        EXPECT_EQ(picture->spriteName(), grade >= 0 ? std::to_string(grade) : "UI_Icon_Truck");
        EXPECT_FALSE(r->truckwon);
    }
}

// A result that wins its truck opens the reward popup once its third star shows, and only once.
TEST_F(GameResultTruck, TheThirdStarOfAWinningResultOpensTheRewardPopup) {
    Played(5, 100);
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    r->truckwon = true;
    r->nowcnt = 2;
    r->TruckWonCheck();
    StepSeconds(1.f);
    EXPECT_FALSE(popups->IsOpen(Popup_Manager::SlotRewardTruck)) << "not before the third star";
    r->rewardtruck->SetActive(true);
    r->nowcnt = 3;
    r->TruckWonCheck();
    EXPECT_FALSE(r->rewardtruck->activeSelf());
    StepSeconds(1.f);
    EXPECT_TRUE(popups->IsOpen(Popup_Manager::SlotRewardTruck));
    const size_t pushes = popups->PushHistory.size();
    r->TruckWonCheck();
    StepSeconds(1.f);
    EXPECT_EQ(popups->PushHistory.size(), pushes);
}
