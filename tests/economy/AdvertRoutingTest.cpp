/*
 * Checks how an advert request travels from AdManager to the mediation SDK and comes back as a
 * callback answer, posted points, a notice or paused sound. A table-driven test runs each advert
 * kind through five situations; the AdvertReloads tests then step the game clock to pin down
 * reload times, banner visibility and tracked revenue. A test sets the network's behaviour with
 * Configure, starts the adverts, asks for one and reads the results some frames later, because
 * answers come after the asking call has returned. SDK requests are counted by their logged text,
 * such as "Load " or "Show " followed by the unit id.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "AdvertFixture.h"
#include "platform/audio/Audio.h"
#include "platform/sdk/AnalyticsLog.h"

namespace {

using platform::AdMediation;

enum class Kind { Rewarded, Interstitial };
// Failed and Declined are set in the network's configuration, NotReady comes from asking without
// waiting for the first load, and ClosedEarly is an ordinary advert that the test closes after
// about a second.
enum class Situation { Ready, NotReady, Failed, Declined, ClosedEarly };

// One row: an advert kind in one situation, and who hears what, how often, once everything has settled.
struct Route {
    // Becomes the last part of the test's name, so it must be unique in the table and hold only
    // letters, digits and underscores.
    const char* name;
    Kind kind;
    Situation situation;
    // Says that the show was accepted, not that it ended well: a failed advert answers true here
    // and false in the callback. Interstitial rows hold false, which is not compared.
    bool shownAnswer;            // what Ad_Show answered (rewarded)
    // Compared as a whole, so a repeated answer fails the test just as a wrong one does. Empty
    // means that the callback must stay silent.
    std::vector<bool> answers;   // what the asker's callback was told, in order
    int mapRewards;              // the world map's free-coin reward
    int pointPosts;              // reward points posted
    bool noticeOpen;             // the "no advert" notice
    long shows;                  // shows the SDK was asked for
    // Sampled two frames after the request, so an advert that fails to display counts as not
    // paused.
    bool pausedWhileShown;       // the game's sound while the advert was up
};

// Joins the advert fixture with the table row, so one test body serves all the routes.
class AdvertRouting : public AdvertFixture, public ::testing::WithParamInterface<Route> {};

// Asks once, samples the sound while the advert should be up, lets everything run out and then
// compares all the effects. Checking unaffected counters too catches an outcome that reaches the
// wrong listener.
TEST_P(AdvertRouting, EachOutcomeReachesWhoAskedOnce) {
    const Route& r = GetParam();
    AdMediation::Config c;
    c.fail = r.situation == Situation::Failed;
    c.decline = r.situation == Situation::Declined;
    Configure(c);
    // The macro is needed because a fatal failure inside a helper returns from that helper alone;
    // without it the test would go on with adverts that never loaded.
    if (r.situation == Situation::NotReady) StartAdverts();  // asked before the first load has ended
    else ASSERT_NO_FATAL_FAILURE(StartLoaded());
    const std::string unit = r.kind == Kind::Rewarded ? mediation->rewardedAdUnitId : mediation->InterstitialADUnitId;

    bool shown = false;
    if (r.kind == Kind::Rewarded) shown = ShowRewarded();
    else AdManager::FullAd_Show();
    EXPECT_TRUE(answers.empty()) << "never inside the show";
    Step(2);
    // Must be read before the early close and the long wait below, as both end the advert and
    // bring the sound back.
    const bool paused = platform::Audio::IsPaused();
    if (r.situation == Situation::ClosedEarly) {
        StepSeconds(1);
        AdMediation::Close();
    }
    // Long enough for a watched advert to run to its end, with a second over for its answer and
    // any stray second answer to arrive.
    StepSeconds(WatchSeconds + 1);

    if (r.kind == Kind::Rewarded) {
        EXPECT_EQ(shown, r.shownAnswer);
    }
    EXPECT_EQ(answers, r.answers);
    EXPECT_EQ(mapRewards, r.mapRewards);
    EXPECT_EQ(pointPosts, r.pointPosts);
    EXPECT_EQ(pm->IsOpen(Popup_Manager::SlotNotice), r.noticeOpen);
    EXPECT_EQ(Count("Show " + unit), r.shows);
    EXPECT_EQ(paused, r.pausedWhileShown);
    EXPECT_FALSE(platform::Audio::IsPaused()) << "the sound is back once the advert is gone";
    EXPECT_FALSE(ads->IsAdPlaying) << "nothing is left counted as playing";
    EXPECT_FALSE(AdMediation::Showing());
}

// The same situation differs by kind: not ready opens the notice for a rewarded advert, while an
// interstitial is skipped silently. A point is posted just for the watched rewarded advert, and
// the map's reward stays 0 throughout because these requests do not come from the map.
const Route kRoutes[] = {
    {"RewardedWatched", Kind::Rewarded, Situation::Ready, true, {true}, 0, 1, false, 1, true},
    {"RewardedNotReady", Kind::Rewarded, Situation::NotReady, false, {}, 0, 0, true, 0, false},
    {"RewardedFailed", Kind::Rewarded, Situation::Failed, true, {false}, 0, 0, false, 1, false},
    {"RewardedDeclined", Kind::Rewarded, Situation::Declined, true, {false}, 0, 0, false, 1, true},
    {"RewardedClosedEarly", Kind::Rewarded, Situation::ClosedEarly, true, {false}, 0, 0, false, 1, true},
    {"InterstitialWatched", Kind::Interstitial, Situation::Ready, false, {}, 0, 0, false, 1, true},
    {"InterstitialNotReady", Kind::Interstitial, Situation::NotReady, false, {}, 0, 0, false, 0, false},
    {"InterstitialFailed", Kind::Interstitial, Situation::Failed, false, {}, 0, 0, false, 1, false},
    {"InterstitialDeclined", Kind::Interstitial, Situation::Declined, false, {}, 0, 0, false, 1, true},
    {"InterstitialClosedEarly", Kind::Interstitial, Situation::ClosedEarly, false, {}, 0, 0, false, 1, true},
};
// The generator names each case after its row, so a failure reads RewardedDeclined rather than a
// bare index.
INSTANTIATE_TEST_SUITE_P(KindBySituation, AdvertRouting, ::testing::ValuesIn(kRoutes),
                         [](const ::testing::TestParamInfo<Route>& info) { return std::string(info.param.name); });

// The provider's reloads and retries, on the game clock.
using AdvertReloads = AdvertFixture;

// With nothing to fill, the first load ends at 1 s and the retry is due at 4 s. The checks fall at
// about 3.85 s (still one load) and 4.15 s (two).
TEST_F(AdvertReloads, AFailedLoadIsTriedAgainAfterThreeSeconds) {
    Configure({.fillRate = 0});
    StartAdverts();
    const std::string rewarded = mediation->rewardedAdUnitId, inter = mediation->InterstitialADUnitId;
    EXPECT_EQ(Count("Load " + rewarded), 1);
    EXPECT_EQ(Count("Load " + inter), 1);
    StepSeconds(LoadSeconds + 0.05f);  // both loads have failed
    StepSeconds(AppLovinManager::LoadRetrySeconds - 0.2f);
    EXPECT_EQ(Count("Load " + rewarded), 1) << "not before three seconds";
    StepSeconds(0.3f);
    EXPECT_EQ(Count("Load " + rewarded), 2);
    EXPECT_EQ(Count("Load " + inter), 2);
    // Without limit: every 1 s load plus 3 s wait.
    StepSeconds(4 * (LoadSeconds + AppLovinManager::LoadRetrySeconds));
    // The further 16 s hold the loads due at 8, 12, 16 and 20 s, which makes 2 + 4 = 6.
    EXPECT_EQ(Count("Load " + rewarded), 6);
    EXPECT_FALSE(ads->IsAdReady());
}

// The callback is kept after the advert it was given for, so whoever asks must cope with a false
// that follows an earlier true.
TEST_F(AdvertReloads, ABackgroundLoadFailureTellsTheLatestAskerAgain) {
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    ASSERT_TRUE(ShowRewarded());
    StepSeconds(WatchSeconds + 0.2f);
    ASSERT_EQ(answers, std::vector<bool>{true});
    // The next advert does not fill: the held callback of the earlier advert hears false at each failure.
    Configure({.fillRate = 0});
    // The next load began when the watched advert closed and is still running, so it fails too.
    // One load, the retry wait and a second load fit in this span, giving two failures; a third
    // would need another four seconds.
    StepSeconds(LoadSeconds + AppLovinManager::LoadRetrySeconds + LoadSeconds + 0.2f);
    EXPECT_EQ(answers, (std::vector<bool>{true, false, false}));
    EXPECT_EQ(mapRewards, 0);
}

// Follows the load counts of both units, which start at 1 from the first load. A shown advert is
// used up, so readiness drops until its successor has loaded.
TEST_F(AdvertReloads, EveryShowLoadsTheNextAdvert) {
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    const std::string rewarded = mediation->rewardedAdUnitId, inter = mediation->InterstitialADUnitId;
    ASSERT_TRUE(ShowRewarded());
    StepSeconds(WatchSeconds + 0.1f);
    EXPECT_EQ(Count("Load " + rewarded), 2) << "the next is asked for as the watched one closes";
    EXPECT_FALSE(ads->IsAdReady()) << "and takes its load time";
    StepSeconds(LoadSeconds + 0.1f);
    EXPECT_TRUE(ads->IsAdReady());

    // An interstitial that fails to display is loaded again at once; one that closes, one frame later.
    Configure({.fail = true});
    AdManager::FullAd_Show();
    Step(2);
    EXPECT_EQ(Count("Load " + inter), 2);
    StepSeconds(LoadSeconds + 0.1f);
    Configure({});
    AdManager::FullAd_Show();
    // Set before the show call returns, with no frame in between, so code that runs right after it
    // already sees an advert playing.
    EXPECT_TRUE(ads->IsAdPlaying);
    StepSeconds(ClosableSeconds + 0.1f);
    EXPECT_FALSE(ads->IsAdPlaying);
    EXPECT_EQ(Count("Load " + inter), 3);
    EXPECT_FALSE(Ready(ADType::Intertitial));
    StepSeconds(LoadSeconds + 0.1f);
    EXPECT_TRUE(Ready(ADType::Intertitial));
}

// The banner is created once during the start; afterwards ShowBanner just switches it on and off.
// DestroyBanner is final for that banner: a later show does not create it again.
TEST_F(AdvertReloads, TheBannerSitsAtTheTopCentreOnWhiteAndFollowsTheScreens) {
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    const std::string banner = mediation->bannerAdUnitId;
    EXPECT_EQ(Count("CreateBanner " + banner + " TopCenter #ffffffff"), 1);
    AdManager::ShowBanner(true);
    EXPECT_TRUE(AdMediation::BannerShown());
    AdManager::ShowBanner(false);
    EXPECT_FALSE(AdMediation::BannerShown());
    AdManager::ShowBanner(true);
    AdManager::DestroyBanner();
    EXPECT_FALSE(AdMediation::BannerShown());
    AdManager::ShowBanner(true);
    EXPECT_FALSE(AdMediation::BannerShown()) << "a destroyed banner stays away";
}

// A network with no advert to give shows no banner and pays no revenue for one.
TEST_F(AdvertReloads, ABannerWithoutFillStaysAwayAndEarnsNothing) {
    // The start runs with fill so that the banner exists; taking the fill away afterwards leaves
    // the missing advert as the sole reason for it to stay hidden.
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    Configure({.fillRate = 0});
    // Drops what was tracked so far, so the empty list below speaks for this banner request alone.
    platform::Attribution::Clear();
    AdManager::ShowBanner(true);
    Step(2);
    EXPECT_FALSE(AdMediation::BannerShown());
    EXPECT_TRUE(platform::Attribution::TrackedAdRevenue().empty());
}

// A scene going away takes its banner along: the next scene's start of the SDK begins without one, and its own
// banner shows (and pays) when asked.
TEST_F(AdvertReloads, ANewStartOfTheSdkBeginsWithoutTheLastScenesBanner) {
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    AdManager::ShowBanner(true);
    Step(2);
    ASSERT_TRUE(AdMediation::BannerShown());
    // Starts the SDK directly, without the game's manager, which is why the test has to create the
    // new banner itself further down.
    AdMediation::InitializeSdk(nullptr);
    EXPECT_FALSE(AdMediation::BannerShown());
    platform::Attribution::Clear();
    AdMediation::CreateBanner(mediation->bannerAdUnitId, AdMediation::BannerPosition::TopCenter, "#ffffffff");
    AdManager::ShowBanner(true);
    Step(2);
    EXPECT_TRUE(AdMediation::BannerShown());
    EXPECT_EQ(platform::Attribution::TrackedAdRevenue().size(), 1u);
}

// What adverts pay and their clicks reach the attribution SDK, and through it the analytics log.
TEST_F(AdvertReloads, RevenueAndClicksReachAttributionAndTheAnalyticsLog) {
    // Collects three payments and one click, first from the attribution SDK's memory and then from
    // the log file written to a temporary folder.
    const std::string folder = ::testing::TempDir() + "adverts-analytics-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed());
    std::filesystem::create_directories(folder);
    platform::AnalyticsLog::SetFolder(folder);
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    ASSERT_TRUE(ShowRewarded());
    Step(2);
    // Must come while the rewarded advert is up, two frames after its show and before its watch
    // time has passed.
    AdMediation::Click();
    StepSeconds(WatchSeconds + 0.2f);
    AdManager::FullAd_Show();
    Step(2);
    AdManager::ShowBanner(true);
    Step(2);

    const double paid = AdMediation::Settings().revenue;
    using Rev = platform::Attribution::AdRevenue;
    // Listed in the order in which the adverts were shown, since the whole vectors are compared.
    // The banner's entry alone carries a placement.
    const std::vector<Rev> expected = {
        {"local", "", paid, "USD", AppLovinManager::RevenueSource, mediation->rewardedAdUnitId},
        {"local", "", paid, "USD", AppLovinManager::RevenueSource, mediation->InterstitialADUnitId},
        {"local", "banner", paid, "USD", AppLovinManager::RevenueSource, mediation->bannerAdUnitId},
    };
    EXPECT_EQ(platform::Attribution::TrackedAdRevenue(), expected);
    const std::string clickToken = platform::Settings::GetString("attribution.adClickToken");
    // An unset token would make the comparison below meaningless, so the test stops here instead.
    ASSERT_FALSE(clickToken.empty());
    EXPECT_EQ(platform::Attribution::TrackedEvents(), std::vector<std::string>{clickToken});

    // The log is turned away from the folder before its file is read and the folder removed.
    platform::AnalyticsLog::SetFolder("");
    std::ifstream in(folder + "/" + platform::AnalyticsLog::kFileName);
    std::string line;
    int revenueLines = 0, clickLines = 0;
    while (std::getline(in, line)) {
        if (line.find("\"ad_revenue\"") != std::string::npos && line.find("applovin_max_sdk") != std::string::npos)
            ++revenueLines;
        // The quotes belong to the search, so a longer name that merely contains the word is not
        // counted.
        if (line.find("\"event\"") != std::string::npos) ++clickLines;
    }
    EXPECT_EQ(revenueLines, 3);
    EXPECT_EQ(clickLines, 1);
    std::filesystem::remove_all(folder);
}

}  // namespace
