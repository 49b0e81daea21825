/*
 * Simulates app-open and native adverts on SdkTimers: a load waits the configured seconds, then
 * either reports no fill or hands over a new advert. Showing an app-open advert, or registering a
 * native one's call to action, schedules the paid event for a later frame. The adverts belong to
 * the caller, and pending events hold them only weakly. The log, the mute flag and the count of
 * native adverts served share one State.
 */
#include "platform/sdk/MobileAds.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/SdkTimers.h"
#include "platform/widgets/UIButton.h"

namespace platform {
namespace {
// The code used both for a load without an advert and for an advert that could not be shown.
constexpr int NoFill = 3;
constexpr const char* Currency = "USD";

struct State {
    std::vector<std::string> calls;
    bool muted = false;
    long served = 0;
};
State& S() {
    static State s;
    return s;
}
void Record(std::string call) { S().calls.push_back(std::move(call)); }
bool Fills() {
    const double rate = AdMediation::Settings().fillRate;
    // A rate of 1 or more fills without a random draw, and 0 or less refuses without one. A rate
    // of 0.25 fills when the draw is below 0.25.
    return rate >= 1 || (rate > 0 && Random::Value() < rate);
}
MobileAds::AdValue Paid() { return {MobileAds::ImpressionMicros, Currency}; }
}  // namespace

void MobileAds::Initialize(std::function<void()> initialized) {
    Record("Initialize");
    SdkTimers::After(0, [initialized] {
        if (initialized) initialized();
    });
}

void MobileAds::SetRaiseEventsOnMainThread(bool) {}  // the local provider raises every event there
void MobileAds::SetApplicationMuted(bool muted) { S().muted = muted; }
bool MobileAds::ApplicationMuted() { return S().muted; }

void MobileAds::LoadAppOpen(const std::string& unit, AppOpenLoaded done) {
    Record("LoadAppOpen " + unit);
    SdkTimers::After(AdMediation::Settings().loadSeconds, [unit, done] {
        if (!done) return;
        if (!Fills()) {
            // The error lives on the stack, so the pointer given to `done` is valid only during
            // that call.
            const AdError error{NoFill, "no fill"};
            return done(nullptr, &error);
        }
        auto ad = std::make_shared<AppOpenAd>();
        ad->unit = unit;
        done(ad, nullptr);
    });
}

void MobileAds::ShowAppOpen(const std::shared_ptr<AppOpenAd>& ad) {
    if (!ad) return;
    Record("ShowAppOpen " + ad->unit);
    // If the caller releases the advert before the next frame, its events are silently dropped.
    std::weak_ptr<AppOpenAd> weak = ad;
    // Must be read before `shown` is set below, or every show would fail. A second show of the
    // same advert fails, and a failed show also uses the advert up.
    const bool fails = !ad->CanShowAd() || AdMediation::Settings().fail;
    ad->shown = true;
    SdkTimers::After(0, [weak, fails] {
        std::shared_ptr<AppOpenAd> a = weak.lock();
        if (!a) return;
        if (fails) {
            if (a->OnAdFullScreenContentFailed) a->OnAdFullScreenContentFailed({NoFill, "the advert could not be shown"});
            return;
        }
        // The payment is reported before the close, so a handler that releases the advert on close
        // has already been paid.
        if (a->OnAdPaid) a->OnAdPaid(Paid());
        if (a->OnAdFullScreenContentClosed) a->OnAdFullScreenContentClosed();
    });
}

void MobileAds::LoadNative(const std::string& unit, NativeLoaded loaded, LoadFailed failed) {
    Record("LoadNative " + unit);
    SdkTimers::After(AdMediation::Settings().loadSeconds, [unit, loaded, failed] {
        if (!Fills()) {
            if (failed) failed({NoFill, "no fill"});
            return;
        }
        auto ad = std::make_shared<NativeAd>();
        ad->unit = unit;
        // Counts only loads that fill, starting at 0, so a refused load does not use up a number.
        ad->creative = AdCreatives::Pick(S().served++);
        if (loaded) loaded(ad);
    });
}

bool MobileAds::RegisterAdChoicesLogoGameObject(const std::shared_ptr<NativeAd>& ad, GameObject* object) {
    // Only checks that the object has a button; nothing is stored and no click is recorded for it.
    return ad && object && object->GetComponent<UIButton>();
}

bool MobileAds::RegisterCallToActionGameObject(const std::shared_ptr<NativeAd>& ad, GameObject* object) {
    UIButton* button = ad && object ? object->GetComponent<UIButton>() : nullptr;
    if (!button) return false;
    std::weak_ptr<NativeAd> weak = ad;
    // Registering the same object twice must not add a second click handler, or one click would be
    // recorded twice.
    const bool known = std::find(ad->callsToAction.begin(), ad->callsToAction.end(), object) != ad->callsToAction.end();
    if (!known) ad->callsToAction.push_back(object);
    if (!known) button->onClick.push_back([weak] {
        if (std::shared_ptr<NativeAd> a = weak.lock()) Record("Click " + a->unit);
    });
    if (!ad->impression) {
        // Set before the event is scheduled, so further objects registered for this advert do not
        // pay again.
        ad->impression = true;
        SdkTimers::After(0, [weak] {
            std::shared_ptr<NativeAd> a = weak.lock();
            // The handler is looked up when the event runs, so it may still be assigned after
            // registration in the same frame.
            if (a && a->OnPaidEvent) a->OnPaidEvent(Paid());
        });
    }
    return true;
}

const std::vector<std::string>& MobileAds::Calls() { return S().calls; }
// Timers already scheduled are not cancelled; a pending load still completes after this.
void MobileAds::Reset() { S() = State{}; }

}  // namespace platform
