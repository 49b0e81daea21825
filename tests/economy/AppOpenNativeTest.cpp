/*
 * Checks the adverts that AdMob_Manager looks after: the app-open advert, whose age decides
 * whether a return to the app shows an interstitial, and the native adverts drawn inside the
 * result and quit popups. The tests move two clocks, stepped frames for loads and retries and the
 * device time for expiry. Loaded native adverts are held by the manager with a flag for each
 * panel, and a NativeAD view copies them into its widgets when its Init runs. The ad-free flag in
 * the save data cuts off both kinds.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AdvertFixture.h"
#include "economy/ads/NativeAD.h"
#include "platform/input/Collider2D.h"
#include "platform/object/Application.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/GameQuitPop.h"
#include "ui/result/GameResultPop.h"

namespace {

using platform::AdMediation;
using platform::MobileAds;
using Panel = AdMob_Manager::NativePanelType;

// Adds to the advert fixture a count of MobileAds calls, a trip to the background and back, and
// the ad-free switch.
class AppOpenNative : public AdvertFixture {
protected:
    // Compares the whole logged text, so the unit id must be part of the argument; a bare prefix
    // does not count the calls that begin with it.
    static long MobileCount(const std::string& call) {
        const auto& calls = MobileAds::Calls();
        return std::count(calls.begin(), calls.end(), call);
    }
    // The app goes to the background and comes back.
    void Return() {
        // A frame runs after each change, so the game handles leaving and returning one after the
        // other.
        platform::Application::InjectPause(true);
        Step();
        platform::Application::InjectPause(false);
        Step();
    }
    long InterstitialShows() const { return Count("Show " + mediation->InterstitialADUnitId); }
    // Writes the save data directly. Set before the start it prevents the loads; set later it has
    // to take effect when a popup is next filled.
    void AdsFree(bool on) { gm->m_GameData->AdsFreeChk = on; }
};

// The app-open advert serves as a timer here: while it is fresh, coming back shows the mediation's
// interstitial in its place.
TEST_F(AppOpenNative, AReturnToTheForegroundShowsAnInterstitialForFourHoursAfterTheAppOpenLoad) {
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    ASSERT_TRUE(StepUntil([this] { return mobile->appOpenAD != nullptr; }, 120));
    EXPECT_TRUE(mobile->isADTypeReady(ADType::AppOpen));
    EXPECT_FALSE(mobile->IsAdReady()) << "never counts as a rewarded advert";
    // Expiry counts in device time from the load. Stepping frames alone must not move that clock,
    // or this equality and the cases below would drift.
    EXPECT_EQ(mobile->expireTime, DeviceTime::NowSeconds() + AdMob_Manager::AppOpenFreshSeconds);

    struct Case {
        int64_t after;  // seconds since the load
        bool shown;
    };
    long shows = InterstitialShows();
    // The limit is exclusive: one second before it the advert still counts as available, exactly
    // on it no longer.
    for (const Case c : {Case{0, true}, Case{AdMob_Manager::AppOpenFreshSeconds - 1, true},
                         Case{AdMob_Manager::AppOpenFreshSeconds, false}, Case{AdMob_Manager::AppOpenFreshSeconds + 3600, false}}) {
        SCOPED_TRACE(c.after);
        // Sets an absolute time, the fixture's starting moment plus the offset, so the cases do
        // not add up.
        deviceNow = std::chrono::sys_seconds{std::chrono::seconds{1'800'000'000 + c.after}};
        Return();
        if (c.shown) ++shows;
        EXPECT_EQ(InterstitialShows(), shows);
        // Still true after a show, because the interstitial does not use up the app-open advert.
        EXPECT_EQ(mobile->IsAdAvailable(), c.shown);
        // Without this wait the next case could find no interstitial ready and show nothing for
        // the wrong reason.
        StepSeconds(ClosableSeconds + LoadSeconds + 0.3f);  // closed and the next one loaded
    }
    EXPECT_EQ(MobileCount("ShowAppOpen " + mobile->appOpenID), 0) << "the app-open advert itself is never shown";
    EXPECT_EQ(MobileCount("LoadAppOpen " + mobile->appOpenID), 1) << "nor replaced before the next start";
}

// The wait outlasts the later native delay plus a load, so a request that was merely postponed
// would appear in the call list. Initialisation is still allowed.
TEST_F(AppOpenNative, AnAdFreePlayerGetsNoAppOpenNorNativeAdverts) {
    AdsFree(true);
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    StepSeconds(AdMob_Manager::NativeQuitDelay + LoadSeconds + 1);
    EXPECT_EQ(MobileAds::Calls(), std::vector<std::string>{"Initialize"});
    EXPECT_FALSE(mobile->_OnLoadedResultPanel);
    Return();
    EXPECT_EQ(InterstitialShows(), 0);
}

TEST_F(AppOpenNative, NativeAdvertsAreAskedForAfterOneAndTwoSecondsAndRetriedEveryThirty) {
    Configure({.fillRate = 0});
    StartAdverts();
    const std::string result = "LoadNative " + mobile->nativeResult, quit = "LoadNative " + mobile->nativeQuit;
    ASSERT_FALSE(mobile->nativeResult.empty());
    StepSeconds(AdMob_Manager::NativeResultDelay - 0.1f);
    EXPECT_EQ(MobileCount(result), 0);
    StepSeconds(0.2f);
    EXPECT_EQ(MobileCount(result), 1);
    EXPECT_EQ(MobileCount(quit), 0);
    StepSeconds(AdMob_Manager::NativeQuitDelay - AdMob_Manager::NativeResultDelay);
    EXPECT_EQ(MobileCount(quit), 1);
    // Each failure (after its 1 s load) waits 30 s.
    StepSeconds(LoadSeconds + AdMob_Manager::NativeRetrySeconds - 1.5f);
    EXPECT_EQ(MobileCount(result), 1);
    StepSeconds(0.6f);
    EXPECT_EQ(MobileCount(result), 2);
    // Fill returns while the result advert's second load is running, and before the quit advert's
    // retry at 33 s. That one ends at 34 s, which the following 2.2 s cover.
    Configure({});
    StepSeconds(LoadSeconds + 1.2f);
    EXPECT_TRUE(mobile->_OnLoadedResultPanel);
    EXPECT_TRUE(mobile->_OnLoadedQutpanel);
    const auto loaded = mobile->customReultPanelTemplateAd;
    StepSeconds(2 * AdMob_Manager::NativeRetrySeconds);
    EXPECT_EQ(MobileCount(result), 2) << "a loaded advert stays for the run";
    EXPECT_EQ(mobile->customReultPanelTemplateAd, loaded);
    // Matches a request with an empty unit id, so it proves that no panel without an id was asked
    // for.
    EXPECT_EQ(MobileCount("LoadNative "), 0);
}

// The main picture keeps its proportions: one taller than wide narrows the widget, any other keeps its width.
TEST_F(AppOpenNative, NativeViewFillsFromItsAdvertAndKeepsTheImageProportions) {
    StartAdverts();
    GameResultPop* result = pm->SlotComponent<GameResultPop>(GameResultPop::Slot);
    ASSERT_NE(result, nullptr);
    NativeAD* view = result->_NativeAD;
    ASSERT_NE(view, nullptr);
    const platform::Vector2 size = view->_Main_Texture->size();
    // The expected widths below rely on a square widget.
    ASSERT_EQ(size.x, size.y);

    view->Init(Panel::GameResult, true);
    // No time has passed since the start, so the first native load has not even been asked for.
    EXPECT_FALSE(view->_ClickCallbackObj->activeSelf()) << "hidden while the panel has no advert";

    struct Case {
        int width, height;
        float shownWidth;
    };
    // The narrowed width is the side times width over height: with a side of about 150, 900x1200
    // gives 150 x 0.75, about 112, and 720x1280 gives 150 x 0.5625, about 84. A zero width or
    // height leaves the widget as it is, avoiding an invisible picture or a division by zero.
    for (const Case c : {Case{900, 1200, 112.f}, Case{720, 1280, 84.f}, Case{1200, 1200, size.x},
                         Case{1280, 720, size.x}, Case{0, 100, size.x}, Case{100, 0, size.x}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        // Init narrows the widget itself, so it is restored first; otherwise one case's width
        // would carry into the next.
        view->_Main_Texture->SetSize(size);
        auto ad = std::make_shared<MobileAds::NativeAd>();
        ad->unit = mobile->nativeResult;
        ad->creative = platform::AdCreatives::Pick(0);
        ad->creative.images = {{"Ad_Image_Truck_Tall", c.width, c.height}};
        // Placed in the manager by hand together with its flag, which skips the load and lets the
        // test choose the picture's size.
        mobile->customReultPanelTemplateAd = ad;
        mobile->_OnLoadedResultPanel = true;
        view->Init(Panel::GameResult, true);
        EXPECT_TRUE(view->_ClickCallbackObj->activeSelf());
        EXPECT_EQ(view->_Main_Texture->size().x, c.shownWidth);
        EXPECT_EQ(view->_Main_Texture->size().y, size.y);
        EXPECT_EQ(view->_Main_Texture->spriteName(), "Ad_Image_Truck_Tall");
        EXPECT_EQ(view->_HeadLine_Label->text(), ad->creative.headline);
        EXPECT_EQ(view->_Button_Label->text(), ad->creative.callToAction);
        EXPECT_EQ(view->_Icon_Texture->spriteName(), ad->creative.icon);
    }
    // The result advert is still loaded at this point, so the view must go by the panel it is
    // given and not by whatever advert exists.
    view->Init(Panel::GameContinue, true);
    EXPECT_FALSE(view->_ClickCallbackObj->activeSelf()) << "the continue panel is never asked for";
}

TEST_F(AppOpenNative, TheNativeAdvertPaysOnceAndTakesClicksOnlyWhileSwitchedOn) {
    ASSERT_NO_FATAL_FAILURE(StartLoaded());
    ASSERT_TRUE(StepUntil([this] { return mobile->_OnLoadedQutpanel; }, 300));
    GameQuitPop* quit = pm->SlotComponent<GameQuitPop>(GameQuitPop::Slot);
    ASSERT_NE(quit, nullptr);
    quit->Init();
    // Filled twice on purpose: a second Init must neither report another impression nor add
    // another click handler.
    quit->Init();
    Step(2);
    NativeAD* view = quit->_NativeAD;
    ASSERT_TRUE(view->_ClickCallbackObj->activeSelf());
    EXPECT_FALSE(quit->bgObject->activeSelf());
    int adMobPayments = 0;
    // Revenue from the mediation SDK lands in the same list, so the entries are picked by source.
    for (const auto& r : platform::Attribution::TrackedAdRevenue())
        if (r.source == AdMob_Manager::RevenueSource) {
            ++adMobPayments;
            // The SDK states the value in millionths of the currency unit, while attribution takes
            // whole units.
            EXPECT_DOUBLE_EQ(r.revenue, MobileAds::ImpressionMicros / 1e6);
            EXPECT_EQ(r.adUnit, mobile->nativeQuit);
        }
    EXPECT_EQ(adMobPayments, 1) << "one impression however often the view is filled";

    view->_ClickCallbackObj->GetComponent<platform::UIButton>()->Click();
    EXPECT_EQ(MobileCount("Click " + mobile->nativeQuit), 1) << "registered once, clicked once";
    gm->isCheatModeOn = true;
    // Switching off disables both colliders, the advert's and its choice logo's, and dims the
    // button to half brightness; switching on restores them.
    view->SetButtonState(false);
    EXPECT_FALSE(view->_ClickCallbackObj->GetComponent<platform::Collider2D>()->enabled());
    EXPECT_FALSE(view->_AdChoiceLogo_Texture->GetComponent<platform::Collider2D>()->enabled());
    EXPECT_FLOAT_EQ(view->_ClickCallbackObj->GetComponent<platform::UISprite>()->color().r, 0.5f);
    view->SetButtonState(true);
    EXPECT_TRUE(view->_ClickCallbackObj->GetComponent<platform::Collider2D>()->enabled());
    EXPECT_FLOAT_EQ(view->_ClickCallbackObj->GetComponent<platform::UISprite>()->color().r, 1.f);

    // The advert is still loaded, yet the next Init must hide the view and bring the plain
    // background back.
    AdsFree(true);
    quit->Init();
    EXPECT_TRUE(quit->bgObject->activeSelf());
    EXPECT_FALSE(view->gameObject()->activeSelf());
}

}  // namespace
