/*
 * Drives AdManager with a scripted local provider and checks who is told about an advert's
 * outcome, and when. A show only starts the advert; the outcome arrives with the next Step and
 * goes to the callback or to one of the static routes. Those routes and the provider's settings
 * are shared by all tests, so the fixture resets them before and after.
 */
#include <optional>
#include <string>
#include <vector>

#include "economy/ads/AdManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "platform/sdk/Mailbox.h"
#include "platform/widgets/UILabel.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/PopupFixture.h"

namespace {

class AdFixture : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        LocalAdProvider::Reset();
        AdManager::routes = {};
        platform::GameObject* root = MakeObject("AdManager");
        provider = MakeObject("LocalAdProvider")->AddComponent<LocalAdProvider>();
        ads = root->AddComponent<AdManager>();
        // One provider serves both lists, so its call log shows rewarded adverts and interstitials
        // in a single order.
        ads->AdManagers = {provider};
        ads->InterAdManagers = {provider};
        Step();
    }
    // Tests put lambdas into the routes that refer to their local variables, which no longer exist
    // at this point, so the routes are cleared first.
    void TearDown() override {
        AdManager::routes = {};
        LocalAdProvider::Reset();
        PopupFixture::TearDown();
    }
    // Shows a rewarded advert and records what its callback was told.
    bool Show() {
        return ads->Ad_Show([this](bool ok) { answers.push_back(ok); }, nullptr, AdManager::AdvertPoints);
    }
    AdManager* ads = nullptr;
    LocalAdProvider* provider = nullptr;
    std::vector<bool> answers;
};

// Ad_Show returns true for all three outcomes, since it reports only that the advert started.
// IsAdPlaying stays set until the answer has been given.
TEST_F(AdFixture, OutcomeReachesTheAskerOneFrameLater) {
    struct Case {
        LocalAdProvider::Outcome outcome;
        bool granted;
    };
    for (Case c : {Case{LocalAdProvider::Outcome::Grant, true}, Case{LocalAdProvider::Outcome::Fail, false},
                   Case{LocalAdProvider::Outcome::Decline, false}}) {
        answers.clear();
        LocalAdProvider::Configure({.rewardReady = true, .rewardOutcome = c.outcome});
        ASSERT_TRUE(Show());
        EXPECT_TRUE(ads->IsAdPlaying);
        EXPECT_TRUE(answers.empty()) << "never inside the show";
        Step();
        EXPECT_EQ(answers, std::vector<bool>{c.granted});
        EXPECT_FALSE(ads->IsAdPlaying);
    }
}

TEST_F(AdFixture, NoAdvertReadyOpensTheNoticeAndAnswersFalse) {
    LocalAdProvider::Configure({.rewardReady = false});
    EXPECT_FALSE(ads->IsAdReady());
    // An optional tells a callback that never ran from one that was told false.
    std::optional<bool> notice;
    EXPECT_FALSE(ads->Ad_Show(nullptr, [&](bool ok) { notice = ok; }, AdManager::AdvertPoints));
    // The notice opens after a delay, so the test waits slightly longer than that.
    StepSeconds(Popup_Manager::ParentsDelay + 0.05f);
    ASSERT_TRUE(Shown(Popup_Manager::SlotNotice));
    auto* pop = Pop<NoticePop>(Popup_Manager::SlotNotice);
    EXPECT_EQ(pop->notice_txt->text(), TableDataManager::GetLocalizeText(AdManager::NoAdvertText));
    pop->ButtonClick();
    EXPECT_EQ(notice, true);
    EXPECT_TRUE(LocalAdProvider::Calls().empty());
}

// The receivers exclude each other: an open shop comes before the callback, the callback before
// the world map, and a free continue pays neither callback nor map.
TEST_F(AdFixture, GrantedRewardIsRoutedToOneReceiver) {
    int mapRewards = 0, shopRewards = 0;
    bool shopOpen = false;
    AdManager::routes.worldMapReward = [&] { ++mapRewards; };
    AdManager::routes.shopRewardOpen = [&] { return shopOpen; };
    AdManager::routes.shopReward = [&] { ++shopRewards; };

    // Without a callback the world map pays its free coins.
    ads->Ad_Show(nullptr, nullptr, AdManager::AdvertPoints);
    Step();
    EXPECT_EQ(mapRewards, 1);
    // With the shop open the shop is paid, even when a callback was given.
    shopOpen = true;
    Show();
    Step();
    EXPECT_EQ(shopRewards, 1);
    EXPECT_TRUE(answers.empty());
    // A free continue closes the offer and skips the callback; the flag stands for one advert only.
    shopOpen = false;
    gm->gamecontinuefree = true;
    Open(Popup_Manager::SlotContinue);
    Show();
    Step();
    EXPECT_TRUE(answers.empty());
    EXPECT_FALSE(gm->gamecontinuefree);
    EXPECT_EQ(pm->Top(), -1);
    EXPECT_EQ(mapRewards, 1);
}

// The callback is kept after it has answered, so a cancel that comes later calls it a second time,
// now with false.
TEST_F(AdFixture, LaterCancelTellsTheLatestAskerAgain) {
    Show();
    Step();
    AdManager::GameRewardCancel();
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
}

// While a login is needed, Ad_Show returns true without reaching the provider and hands the
// decision to the panel. The answer false tells the asker at once, with no frame in between; true
// starts the advert, whose outcome takes the usual frame.
TEST_F(AdFixture, RewardPointLoginPanelComesFirst) {
    std::function<void(bool)> panelAnswer;
    AdManager::routes.rewardPointNeedsLogin = [] { return true; };
    AdManager::routes.rewardPointInfo = [&](std::function<void(bool)> answer) { panelAnswer = std::move(answer); };
    ASSERT_TRUE(Show());
    EXPECT_TRUE(LocalAdProvider::Calls().empty());
    ASSERT_TRUE(panelAnswer);
    panelAnswer(false);  // the log-in button
    EXPECT_EQ(answers, std::vector<bool>{false});
    Show();
    panelAnswer(true);  // closing the panel shows the advert
    EXPECT_EQ(LocalAdProvider::Calls(), std::vector<std::string>{"Ad_Show"});
    Step();
    EXPECT_EQ(answers, (std::vector<bool>{false, true}));
}

TEST_F(AdFixture, InterstitialAndBanner) {
    AdManager::FullAd_Show();
    EXPECT_TRUE(ads->IsAdPlaying);
    Step();
    EXPECT_FALSE(ads->IsAdPlaying);
    // With no interstitial ready the next call does not reach the provider, which is why the final
    // list holds FullAd_Show only once.
    LocalAdProvider::Configure({.interstitialReady = false});
    AdManager::FullAd_Show();
    AdManager::ShowBanner(true);
    EXPECT_TRUE(LocalAdProvider::BannerShown());
    AdManager::DestroyBanner();
    EXPECT_FALSE(LocalAdProvider::BannerShown());
    EXPECT_EQ(LocalAdProvider::Calls(),
              (std::vector<std::string>{"FullAd_Show", "ShowBanner true", "DestroyBanner"}));
}

}  // namespace
