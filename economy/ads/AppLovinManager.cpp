/*
 * Connects the game's advert calls to the mediation SDK. Awake reads the settings and starts the
 * SDK, whose completion callback creates the banner, registers the event handlers and starts the
 * first loads. From then on the SDK's events drive the cycle: a close or a failure leads to
 * another load, and results meant for the game pass through AtEndOfFrame and EndOfFrame to
 * AdManager or OnInterstitialComplete. The flag rewardGranted links the reward event to the close
 * that follows, so that the close handler can tell a finished advert from an abandoned one.
 */
#include "economy/ads/AppLovinManager.h"

#include "economy/ads/AdManager.h"
#include "platform/object/GameObject.h"
#include "platform/log/Log.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Attribution.h"
#include "platform/store/Settings.h"
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"

namespace {
using platform::AdMediation;
using Format = AdMediation::Format;
using Info = AdMediation::AdInfo;

constexpr const char* BannerBackground = "#ffffffff";  // white (1, 1, 1, 1)

std::string Setting(const char* key) { return platform::Settings::GetString(key); }

// The ad-revenue record for the attribution SDK, then the log line.
void TrackAdRevenue(const Info& info) {
    // Banner, interstitial and rewarded revenue all come through here, so the three formats report
    // the same fields and the same currency.
    platform::Attribution::TrackAdRevenue({info.networkName, info.placement, info.revenue,
                                           AppLovinManager::RevenueCurrency, AppLovinManager::RevenueSource,
                                           info.adUnitIdentifier});
    platform::Log::Info("Revenue: " + std::to_string(info.revenue) + ", NetworkName: " + info.networkName +
                        ", AdUnitIdentifier: " + info.adUnitIdentifier + ", Placement: " + info.placement);
}

void TrackClick() { platform::Attribution::TrackEvent(Setting("attribution.adClickToken")); }
}  // namespace

void AppLovinManager::Awake() {
    Instance = this;
    // The settings are read before the SDK starts, because its callback goes on to use the ad unit
    // ids.
    SdkKey = Setting("appLovin.sdkKey");
    InterstitialADUnitId = Setting("appLovin.interstitialAdUnitId");
    rewardedAdUnitId = Setting("appLovin.rewardedAdUnitId");
    bannerAdUnitId = Setting("appLovin.bannerAdUnitId");
    platform::Ref<AppLovinManager> self(this);
    AdMediation::SetSdkKey(SdkKey);
    // The callback holds a Ref instead of a bare this: initialization may finish after the object
    // is destroyed, and Alive() then ends it before a member is touched.
    AdMediation::InitializeSdk([self] {
        if (!self.Alive()) return;
        self->InitializeBannerAds();
        self->InitializeInterstitialAds();
        self->InitializeRewardedAds();
    });
}

void AppLovinManager::OnDestroy() {
    // Cleared only while it still points here, so that destroying an older provider does not wipe
    // out a newer one that has registered itself in Awake.
    if (Instance == this) Instance = nullptr;
    // Empty handler sets replace the lambdas that captured this; an SDK event arriving later would
    // otherwise call into a destroyed object.
    AdMediation::SetEvents(Format::Rewarded, {});
    AdMediation::SetEvents(Format::Interstitial, {});
    AdMediation::SetBannerRevenuePaid(nullptr);
}

void AppLovinManager::InitializeBannerAds() {
    AdMediation::CreateBanner(bannerAdUnitId, AdMediation::BannerPosition::TopCenter, BannerBackground);
    AdMediation::SetBannerRevenuePaid([](const std::string&, const Info& info) { TrackAdRevenue(info); });
}

void AppLovinManager::InitializeInterstitialAds() {
    AdMediation::Events e;
    e.loadFailed = [this](const std::string&, const AdMediation::ErrorInfo&) {
        // Waits LoadRetrySeconds (3) before asking again, so that a lasting failure, such as a
        // lost connection, does not become a tight loop of requests.
        Invoke("LoadInterstitial", [this] { LoadInterstitial(); }, LoadRetrySeconds);
    };
    e.displayFailed = [this](const std::string&, const AdMediation::ErrorInfo&, const Info&) {
        // Nothing is on screen: the facade stops counting an advert as playing.
        if (AdManager::Instance) AdManager::Instance->IsAdPlaying = false;
        LoadInterstitial();
    };
    e.hidden = [this](const std::string&, const Info&) {
        if (AdManager::Instance) AdManager::Instance->IsAdPlaying = false;
        // The next load is not started here: the InterstitialClosed branch of EndOfFrame does it,
        // after the completion callback has run.
        AtEndOfFrame(Deferred::InterstitialClosed);
    };
    e.revenuePaid = [](const std::string&, const Info& info) { TrackAdRevenue(info); };
    e.clicked = [](const std::string&, const Info&) { TrackClick(); };
    // The handlers are registered before the first load, so that its result, even an immediate
    // failure, finds them in place.
    AdMediation::SetEvents(Format::Interstitial, std::move(e));
    LoadInterstitial();
}

void AppLovinManager::InitializeRewardedAds() {
    AdMediation::Events e;
    e.rewardReceived = [this](const std::string&, const Info&) {
        // The hidden handler reads this flag: with it set, the close that follows a reward sends
        // no Cancel on top of the Reward.
        rewardGranted = true;
        if (AdManager::Instance) AdManager::Instance->IsAdPlaying = false;
        AtEndOfFrame(Deferred::Reward);
    };
    e.hidden = [this](const std::string&, const Info&) {
        // Closed before its reward: the asker hears that nothing was granted, as after a failure.
        if (!rewardGranted) AtEndOfFrame(Deferred::Cancel);
        // Reset only after the test above; a leftover true would swallow the cancel of the next
        // advert if that one were closed early.
        rewardGranted = false;
        LoadRewarded();
    };
    e.loadFailed = [this](const std::string&, const AdMediation::ErrorInfo&) {
        AtEndOfFrame(Deferred::Cancel);
        Invoke("LoadRewarded", [this] { LoadRewarded(); }, LoadRetrySeconds);
    };
    e.displayFailed = [this](const std::string&, const AdMediation::ErrorInfo&, const Info&) {
        AtEndOfFrame(Deferred::Cancel);
        LoadRewarded();
    };
    e.revenuePaid = [](const std::string&, const Info& info) { TrackAdRevenue(info); };
    e.clicked = [](const std::string&, const Info&) { TrackClick(); };
    AdMediation::SetEvents(Format::Rewarded, std::move(e));
    LoadRewarded();
}

void AppLovinManager::LoadRewarded() { AdMediation::Load(Format::Rewarded, rewardedAdUnitId); }
void AppLovinManager::LoadInterstitial() { AdMediation::Load(Format::Interstitial, InterstitialADUnitId); }

bool AppLovinManager::IsAdReady() const { return AdMediation::IsReady(rewardedAdUnitId); }

bool AppLovinManager::isADTypeReady(ADType kind) const {
    switch (kind) {
        case ADType::Banner:
        case ADType::Native: return true;
        case ADType::Intertitial: return AdMediation::IsReady(InterstitialADUnitId);
        case ADType::Reward: return AdMediation::IsReady(rewardedAdUnitId);
        case ADType::AppOpen: return false;
    }
    // Reached only by a value outside the enum, such as one cast from an int; it counts as not
    // ready.
    return false;
}

void AppLovinManager::Ad_Show() {
    // The base step runs even when no rewarded advert is loaded, since the readiness test comes
    // after it.
    AdBase::Ad_Show();
    if (!AdMediation::IsReady(rewardedAdUnitId)) return;
    rewardGranted = false;
    AdMediation::Show(Format::Rewarded, rewardedAdUnitId);
    if (GameManager* gm = GameManager::Instance()) gm->freemovechk = true;
}

void AppLovinManager::Ad_IntertitialShow() {
    if (!AdMediation::IsReady(InterstitialADUnitId)) return;
    // Drops the callback of an earlier show. A caller must therefore set OnInterstitialComplete
    // after this call; one set before it is lost when the advert is shown.
    OnInterstitialComplete = nullptr;
    AdMediation::Show(Format::Interstitial, InterstitialADUnitId);
}

void AppLovinManager::ShowBanner(bool on) {
    if (on) AdMediation::ShowBanner(bannerAdUnitId);
    else AdMediation::HideBanner(bannerAdUnitId);
}

void AppLovinManager::DestroyBanner() {
    AdMediation::HideBanner(bannerAdUnitId);
    AdMediation::DestroyBanner(bannerAdUnitId);
}

void AppLovinManager::AtEndOfFrame(Deferred what) {
    // A hidden provider (a scene going away) has nobody left to tell.
    if (isActiveAndEnabled()) StartCoroutine(EndOfFrame(what));
}

platform::Routine AppLovinManager::EndOfFrame(Deferred what) {
    // Lets the SDK's event handler return first, so that game code runs at the end of the frame
    // and not inside the SDK's call.
    co_await platform::WaitEndOfFrame();
    switch (what) {
        case Deferred::Reward: AdManager::GameReward(); break;
        case Deferred::Cancel: AdManager::GameRewardCancel(); break;
        case Deferred::InterstitialClosed:
            // Empty when nobody asked to be told of this show; calling an empty std::function
            // would throw.
            if (OnInterstitialComplete) OnInterstitialComplete();
            LoadInterstitial();
            break;
    }
}
