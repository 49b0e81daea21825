/*
 * Plays the part of an advert SDK without showing anything. Configure sets what the readiness
 * queries answer and how a rewarded show ends; the show and banner methods append to a list of
 * calls that Calls returns for checking. Outcomes are posted to the Mailbox, so the caller of a
 * show has returned before AdManager hears of the result. Configuration, calls and banner state
 * live in one static State, shared by whatever instances exist and kept when an instance is
 * destroyed, so Reset is needed between independent runs.
 */
#include "economy/ads/LocalAdProvider.h"

#include "economy/ads/AdManager.h"
#include "platform/log/Log.h"
#include "platform/sdk/Mailbox.h"

namespace {
struct State {
    LocalAdProvider::Config config;
    std::vector<std::string> calls;
    bool banner = false;
};
// Built on first use, so Configure works before a provider object exists.
State& S() {
    static State s;
    return s;
}
}  // namespace

void LocalAdProvider::Configure(Config config) { S().config = config; }
const LocalAdProvider::Config& LocalAdProvider::Settings() { return S().config; }
const std::vector<std::string>& LocalAdProvider::Calls() { return S().calls; }
bool LocalAdProvider::BannerShown() { return S().banner; }
void LocalAdProvider::Reset() { S() = State{}; }

void LocalAdProvider::Awake() { Instance = this; }
void LocalAdProvider::OnDestroy() {
    // Leaves the pointer alone when another provider has since taken it over in Awake.
    if (Instance == this) Instance = nullptr;
}

bool LocalAdProvider::IsAdReady() const { return S().config.rewardReady; }

bool LocalAdProvider::isADTypeReady(ADType kind) const {
    switch (kind) {
        case ADType::Banner:
        case ADType::Native: return true;
        case ADType::Intertitial: return S().config.interstitialReady;
        case ADType::Reward: return S().config.rewardReady;
        case ADType::AppOpen: return false;
    }
    return false;
}

void LocalAdProvider::Ad_Show() {
    AdBase::Ad_Show();
    // Recorded before the readiness test, so a show with no advert ready still appears in Calls,
    // although no outcome follows it.
    S().calls.push_back("Ad_Show");
    if (!S().config.rewardReady) return;
    // The outcome arrives on the next frame, never inside the show.
    switch (S().config.rewardOutcome) {
        // The outcome is chosen at the time of the show: a Configure call made before the next
        // frame does not change the one already posted.
        case Outcome::Grant: platform::Mailbox::Post([] { AdManager::GameReward(); }); break;
        // A failed advert and one closed before its reward both tell the asker that nothing was granted.
        case Outcome::Fail:
        case Outcome::Decline: platform::Mailbox::Post([] { AdManager::GameRewardCancel(); }); break;
    }
}

void LocalAdProvider::Ad_IntertitialShow() {
    // Recorded as "FullAd_Show", not under the method's own name; checks on Calls must look for
    // that text.
    S().calls.push_back("FullAd_Show");
    platform::Log::Info("ads: interstitial shown");
    // Closing the interstitial: the facade stops playing on the next frame.
    platform::Mailbox::Post([] {
        // AdManager is looked up when the message runs, because it may have gone away since the
        // show.
        if (AdManager::Instance) AdManager::Instance->IsAdPlaying = false;
    });
}

void LocalAdProvider::ShowBanner(bool on) {
    S().banner = on;
    S().calls.push_back(on ? "ShowBanner true" : "ShowBanner false");
}

void LocalAdProvider::DestroyBanner() {
    S().banner = false;
    S().calls.push_back("DestroyBanner");
}
