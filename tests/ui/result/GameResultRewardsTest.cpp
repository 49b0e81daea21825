#include <chrono>
#include <limits>
#include <string>

#include "economy/starreward/StarRewardBox.h"
#include "economy/starreward/UI_StarRewardPopup.h"
#include "ui/result/StageFlowFixture.h"

namespace {
constexpr int StarGold1 = 10, StarGold2 = 20, StarGold3 = 30;  // the price table's star rows

class GameResultRewards : public StageFlowFixture {
protected:
    void SetUp() override {
        StageFlowFixture::SetUp();
        TableDataManager::Instance()->Load_Collection();
        data().AddGoldLevel = 2;
        data().MyGold = 100;
        SecurityPlayerPrefs::SetInt("MyGold", 100);
    }
    // Records `stars` best stars for the stage before this play.
    void Before(int stage, int stars, int bestScore = 0) {
        SSD record;
        record.BestStartCnt = stars;
        record.BestScore = bestScore;
        data().SSD_Save(stage, record);
    }
    int Collection() const { return driver->CollectionAddGold(); }
};
}  // namespace

// Every grant of a result, settled when it opens: star gold for the stars not earned before, the collection bonus on
// a first clear, stars, the jewel from the map's frontier and the reward points, all in the store.
TEST_F(GameResultRewards, TheOpeningGrantsWhatTheStarsAndTheRecordEarn) {
    struct Case {
        const char* what;
        int stage, before, score, frontier;
        int stars, gold, starsAdded, jewel, points;
        bool collection, starChange;
    };
    const Case cases[] = {
        {"first clear, 1 star", 5, 0, 999, 4, 1, StarGold1, 1, 0, 2, true, false},
        {"first clear, 2 stars", 5, 0, 1000, 4, 2, StarGold1 + StarGold2, 2, 0, 2, true, false},
        {"first clear, 3 stars at the threshold", 60, 0, 2000, 59, 3, StarGold1 + StarGold2 + StarGold3, 3, 1, 3, true, false},
        {"replay with more stars", 7, 1, 2500, 30, 3, StarGold2 + StarGold3, 2, 0, 0, false, true},
        {"replay with fewer stars", 7, 2, 10, 30, 1, 0, 0, 0, 0, false, false},
        {"replay of a 3-star stage", 7, 3, 5000, 30, 3, 0, 0, 0, 0, false, false},
        {"first clear from the truck level on", 16, 0, 10, 15, 1, StarGold1, 1, 0, 2, true, false},
        {"jewel below its threshold", 19, 0, 10, 18, 1, StarGold1, 1, 0, 2, true, false},
        {"jewel at its threshold", 20, 0, 10, 19, 1, StarGold1, 1, 1, 2, true, false},
        {"an older stage first cleared later", 12, 0, 10, 40, 1, StarGold1, 1, 1, 2, true, true},
    };
    ASSERT_GT(Collection(), 0) << "the fixture's collection level pays a bonus";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().MyGold = 100;
        data().MyStar = data().MyRewardStar = 5;
        data().Stage = 0;
        ResultMapProgress::Reset();
        Before(c.stage, c.before, 50);
        Played(c.stage, c.score);
        map->TotalnowStage = c.frontier;
        int posted = -1;
        GameResultPop::services.postPoints = [&](int points, auto) { posted = points; };
        Open(GameResultPop::Slot);
        ASSERT_TRUE(Shown(GameResultPop::Slot));
        GameResultPop* r = Result();
        const int gold = c.gold + (c.collection ? Collection() : 0);
        EXPECT_EQ(r->starcnt, c.stars);
        EXPECT_EQ(r->totalrewardgold, gold);
        EXPECT_EQ(data().MyGold, 100 + gold);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), 100 + gold);
        EXPECT_EQ(data().MyStar, 5 + c.starsAdded);
        EXPECT_EQ(data().MyRewardStar, 5 + c.starsAdded);
        if (c.starsAdded > 0) {
            EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyRewardStar"), 5 + c.starsAdded);
        }
        EXPECT_EQ(data().Stage, c.jewel);
        EXPECT_EQ(r->_KLPoint, c.points);
        EXPECT_EQ(posted, c.before == 0 ? c.points : -1);
        EXPECT_EQ(ResultMapProgress::StarChange(), c.starChange);
        const SSD record = data().SSD_GetData(c.stage);
        EXPECT_EQ(record.BestStartCnt, std::max(c.before, c.stars));
        EXPECT_EQ(record.BestScore, std::max(50, c.score));
        EXPECT_EQ(ResultMapProgress::RewardStar(), record.BestStartCnt);
        // The bonus coins are offered only when this result granted gold.
        EXPECT_EQ(Visible(r->AdCoverObj), gold <= 0);
        EXPECT_EQ(Visible(r->AdCoverObj_100), gold <= 0);
        popups->Init();
        Step();
    }
}

// Clearing the frontier stage stores the next position; the last stage of a part moves to the next part, the last
// stage of the map stores none, and an older stage leaves the position alone.
TEST_F(GameResultRewards, TheFrontierClearStoresTheNextPosition) {
    struct Case {
        const char* what;
        bool frontier;
        int part, stage, total;
        int storedPart, storedStage;  // -1: nothing stored
    };
    const int lastOfMap = ResultMapProgress::MaxStage() - 1;
    const Case cases[] = {
        {"within a part", true, 0, 5, 5, 0, 6},
        {"the last stage of a part", true, 0, GameData::PartSize[0] - 1, GameData::PartSize[0] - 1, 1, 0},
        {"the last stage of the map", true, 6, GameData::PartSize[6] - 1, lastOfMap, -1, -1},
        {"an older stage", false, 0, 5, 5, -1, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SecurityPlayerPrefs::SetInt("CurrenPart", -1);
        SecurityPlayerPrefs::SetInt("CurrentStage", -1);
        game->newstageclear = false;
        map->nextplaychk = c.frontier;
        map->CurrentPart = c.part;
        map->CurrentStage = c.stage;
        map->TotalnowStage = c.total;
        Played(c.total + 1, 10);
        Open(GameResultPop::Slot);
        EXPECT_EQ(game->newstageclear, c.frontier);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenPart"), c.storedPart);
        EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrentStage"), c.storedStage);
        // The map keeps its own position until its truck drives on.
        EXPECT_EQ(map->CurrentStage, c.stage);
        popups->Init();
        Step();
    }
}

TEST_F(GameResultRewards, BonusCoinsPayOncePerOpeningAndTheAdvertOnlyWhenGranted) {
    Played(5, 10);
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    const int afterGrant = data().MyGold;
    r->OnAdditionalCoinButtonClick();
    r->OnAdditionalCoinButtonClick();
    EXPECT_EQ(data().MyGold, afterGrant + r->AddFreeCoin_10);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), data().MyGold);

    for (auto outcome : {LocalAdProvider::Outcome::Fail, LocalAdProvider::Outcome::Decline}) {
        LocalAdProvider::Configure({.rewardReady = true, .rewardOutcome = outcome});
        r->OnAdditionalADCoinButtonClick();
        EXPECT_TRUE(Visible(r->AdCoverObj_100));
        Step();
        EXPECT_FALSE(Visible(r->AdCoverObj_100)) << "the offer can be tried again";
        EXPECT_EQ(data().MyGold, afterGrant + r->AddFreeCoin_10);
    }
    LocalAdProvider::Configure({.rewardReady = true, .rewardOutcome = LocalAdProvider::Outcome::Grant});
    r->OnAdditionalADCoinButtonClick();
    Step(2);
    r->OnAdditionalADCoinButtonClick();
    Step(2);
    EXPECT_EQ(data().MyGold, afterGrant + r->AddFreeCoin_10 + r->AddFreeCoin_100);
    EXPECT_TRUE(Visible(r->AdCoverObj_100));
}

// Gold and stars close to the largest count stop there: a clear and its bonus coins never wrap them round.
TEST_F(GameResultRewards, AClearNearTheLargestCountsStopsAtIt) {
    constexpr int Most = std::numeric_limits<int>::max();
    data().MyGold = Most - 5;
    SecurityPlayerPrefs::SetInt("MyGold", Most - 5);
    data().MyStar = data().MyRewardStar = Most - 1;
    Played(5, 1000);
    Open(GameResultPop::Slot);
    ASSERT_TRUE(Shown(GameResultPop::Slot));
    ASSERT_EQ(Result()->starcnt, 2);
    EXPECT_EQ(data().MyGold, Most);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), Most);
    EXPECT_EQ(data().MyStar, Most);
    EXPECT_EQ(data().MyRewardStar, Most);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyStar"), Most);
    Result()->OnAdditionalCoinButtonClick();
    EXPECT_EQ(data().MyGold, Most);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold"), Most);
    Step(120);  // the gold count-up of the result runs to its end
}

TEST_F(GameResultRewards, TheSpecialItemCoolDownCountsDownAndForgetsAPastOrUnreadableTime) {
    using namespace std::chrono;
    EXPECT_EQ(GameResultPop::RemainText(hours(2) + minutes(5) + seconds(7)), "02:05:07");
    EXPECT_EQ(GameResultPop::RemainText(minutes(9) + seconds(59)), "00:09:59");

    const auto now = sys_time<milliseconds>(milliseconds(1'800'000'000'000));
    GameManager::ForgetNetworkTime();
    GameManager::DeviceClock = [&] { return now; };
    Played(5, 10);
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    const std::string key = GameResultPop::_RewardCoolTimeKey;
    for (const std::string& stored : {std::to_string((now - seconds(1)).time_since_epoch().count()), std::string("soon")}) {
        SecurityPlayerPrefs::SetString(key, stored);
        EXPECT_TRUE(r->CheckSpecialRewardCoolTime()) << stored;
        EXPECT_EQ(SecurityPlayerPrefs::GetString(key), "") << stored;
    }
    SecurityPlayerPrefs::SetString(key, std::to_string((now + hours(2) + minutes(5) + seconds(8)).time_since_epoch().count()));
    EXPECT_FALSE(r->CheckSpecialRewardCoolTime());
    EXPECT_TRUE(Visible(r->AdCoverObj_Special));
    EXPECT_EQ(Text(r->_RemainTime), "02:05:08");
    StepSeconds(1.05f);
    EXPECT_EQ(Text(r->_RemainTime), "02:05:07");

    // A granted special item opens the free star box; taking its prizes starts the cool-down of three hours from
    // the network time.
    SecurityPlayerPrefs::SetString(key, "");
    r->AdSpecialEndCallback(true);
    ASSERT_NE(r->specialBox, nullptr);
    EXPECT_TRUE(popups->SlotObject(StarRewardBox::Slot)->activeSelf());
    EXPECT_EQ(SecurityPlayerPrefs::GetString(key), "") << "not before the prizes are taken";
    r->specialBox->OnClickOpenBox();
    StepSeconds(UI_StarRewardPopup::OpenSeconds + 0.1f);
    r->specialBox->GetADReward();
    EXPECT_FALSE(popups->SlotObject(StarRewardBox::Slot)->activeSelf());
    EXPECT_EQ(SecurityPlayerPrefs::GetString(key), std::to_string((now + hours(3)).time_since_epoch().count()));
    EXPECT_EQ(Text(r->_RemainTime), "03:00:00");
    GameManager::DeviceClock = {};
    GameManager::ForgetNetworkTime();
}

// Slot 3 is the name the car port and the reward truck use for the result.
TEST_F(GameResultRewards, SlotThreeAndSlotEighteenReachTheSameResult) {
    EXPECT_NE(GameResultPop::Find(GameResultPop::Slot), nullptr);
    EXPECT_EQ(GameResultPop::Find(Popup_Manager::SlotResultAlias), GameResultPop::Find(GameResultPop::Slot));
    EXPECT_EQ(GameResultPop::Find(4), nullptr);
}

// While the star box is open over the result the back key does nothing; once its prizes are taken it leaves.
TEST_F(GameResultRewards, TheBackKeyWaitsForAnOpenStarBox) {
    TableDataManager::Instance()->m_StarRewardlist = {{0, 2}};
    data().MyRewardStar = 5;
    Played(5, 10);
    Open(GameResultPop::Slot);
    GameResultPop* r = Result();
    r->OnClickStarReward();
    ASSERT_TRUE(popups->SlotObject(StarRewardBox::Slot)->activeSelf());
    r->BackButtonClick();
    StepSeconds(0.5f);
    EXPECT_TRUE(Shown(GameResultPop::Slot));
    r->starBox->OnClickOpenBox();
    StepSeconds(UI_StarRewardPopup::OpenSeconds + 0.1f);
    r->starBox->GetReward();
    EXPECT_FALSE(popups->SlotObject(StarRewardBox::Slot)->activeSelf());
    r->BackButtonClick();
    StepSeconds(0.5f);
    EXPECT_FALSE(Shown(GameResultPop::Slot));
}
