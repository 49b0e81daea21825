/*
 * Plays the part of an advert mediation SDK locally, with loads, full-screen adverts, rewards and
 * a banner. All state sits in one State object reached through S(); results are raised through the
 * handlers set per format, many of them from SdkTimers so that the caller returns first. A
 * full-screen advert goes through Load, Show and Watched, with RewardEarned before Watched where a
 * reward is due. One such advert can be on screen at a time, and sound is paused while it is. In a
 * real-time window a panel shows it; otherwise a timer plays it.
 */
#include "platform/sdk/AdMediation.h"

#include <map>

#include "platform/audio/Audio.h"
#include "platform/object/World.h"
#include "platform/random/Random.h"
#include "platform/render/Backend.h"
#include "platform/sdk/AdCreatives.h"
#include "platform/sdk/AdvertBanner.h"
#include "platform/sdk/AdvertScreen.h"
#include "platform/sdk/SdkTimers.h"
#include "platform/store/Settings.h"

namespace platform {
namespace {
using Format = AdMediation::Format;
using AdInfo = AdMediation::AdInfo;
using ErrorInfo = AdMediation::ErrorInfo;

constexpr int NoFill = 204;
constexpr int NotReady = -5201;
constexpr int DisplayError = -23;
constexpr const char* Network = "local";

// Load takes a unit from Idle to Loading, its timer to Ready, Show to Showing and Watched back to
// Idle. A load without fill and a failed show of a ready advert also end in Idle, so the unit has
// to be loaded again.
enum class UnitState { Idle, Loading, Ready, Showing };
struct Unit {
    Format format = Format::Interstitial;
    UnitState state = UnitState::Idle;
};
// Meaningful only while State::showing is set. `rewarded` records that the reward has been raised,
// and `id` tells this show from earlier ones.
struct OnScreen {
    std::string unit;
    Format format = Format::Interstitial;
    AdInfo info;
    bool rewarded = false;
    long id = 0;
};
struct State {
    bool configured = false;
    AdMediation::Config config;
    bool initialized = false;
    std::string sdkKey;  // never logged
    AdMediation::Events events[2];
    std::map<std::string, Unit> units;
    bool showing = false;
    OnScreen screen;
    long shows = 0;
    std::string bannerUnit;
    bool bannerShown = false;
    std::string bannerColor;
    std::function<void(const std::string&, const AdInfo&)> bannerPaid;
    std::vector<std::string> calls;
};
State& S() {
    static State s;
    return s;
}
AdMediation::Config& Conf() {
    State& s = S();
    // Settings are read on first use, unless Configure came before; after Reset they are read
    // again.
    if (!s.configured) {
        s.config = AdMediation::FromSettings();
        s.configured = true;
    }
    return s.config;
}
AdMediation::Events& EventsOf(Format f) { return S().events[f == Format::Rewarded ? 1 : 0]; }
// Most entry points record the call before their checks, so ignored calls appear in the list too;
// Click records only when an advert is showing.
void Record(std::string call) { S().calls.push_back(std::move(call)); }
bool InWindow() {
    const Backend* backend = World::GetBackend();
    return backend && backend->RealTime();
}
AdInfo InfoOf(const std::string& unit, const std::string& placement = {}) {
    return {unit, Network, placement, Conf().revenue};
}
// Raises an event on a later frame.
template <class Fn>
void Later(Fn fn) {
    SdkTimers::After(0, std::move(fn));
}
}  // namespace

void AdMediation::SetSdkKey(const std::string& key) { S().sdkKey = key; }

void AdMediation::InitializeSdk(std::function<void()> initialized) {
    Record("InitializeSdk");
    // A fresh start of the SDK (a new scene) forgets adverts of the one before.
    State& s = S();
    // The advert on screen is forgotten without a hidden event, so its sound pause has to be
    // lifted here. Handlers, configuration and the show count are kept; as the count goes on, a
    // timer left from an old advert cannot match a new one's id.
    if (s.showing) Audio::SetPaused(false);
    s.showing = false;
    s.units.clear();
    s.initialized = false;
    s.bannerUnit.clear();
    s.bannerShown = false;
    Later([initialized] {
        S().initialized = true;
        if (initialized) initialized();
    });
}

bool AdMediation::IsInitialized() { return S().initialized; }

void AdMediation::SetEvents(Format format, Events events) { EventsOf(format) = std::move(events); }

AdMediation::Config AdMediation::FromSettings() {
    Config c;
    // Each default is the Config's own value, so a setting that is absent changes nothing.
    c.fillRate = platform::Settings::GetFloat("adverts.fillRate", c.fillRate);
    c.loadSeconds = static_cast<float>(platform::Settings::GetFloat("adverts.loadSeconds", c.loadSeconds));
    c.watchSeconds = static_cast<float>(platform::Settings::GetFloat("adverts.watchSeconds", c.watchSeconds));
    c.closableSeconds = static_cast<float>(platform::Settings::GetFloat("adverts.closableSeconds", c.closableSeconds));
    c.fail = platform::Settings::GetBool("adverts.fail", c.fail);
    c.decline = platform::Settings::GetBool("adverts.decline", c.decline);
    c.revenue = platform::Settings::GetFloat("adverts.revenue", c.revenue);
    return c;
}

void AdMediation::Configure(Config config) {
    S().config = config;
    S().configured = true;
}

const AdMediation::Config& AdMediation::Settings() { return Conf(); }

namespace {
// Whether the network has an advert to give: the random service is drawn only when the outcome is in doubt, so a
// full fill (or none) leaves the game's draws alone.
bool Fills() {
    const double rate = Conf().fillRate;
    return rate >= 1 || (rate > 0 && Random::Value() < rate);
}
}  // namespace

void AdMediation::Load(Format format, const std::string& unit) {
    Record("Load " + unit);
    Unit& u = S().units[unit];
    // A unit that is loading, ready or showing ignores the call, and no event is raised for it.
    if (u.state != UnitState::Idle) return;
    u.format = format;
    u.state = UnitState::Loading;
    SdkTimers::After(Conf().loadSeconds, [format, unit] {
        // The unit is looked up afresh because InitializeSdk or Reset may have cleared the map
        // during the wait.
        auto it = S().units.find(unit);
        if (it == S().units.end() || it->second.state != UnitState::Loading) return;
        const bool filled = Fills();
        // The state changes before the event, so a handler can call Show or Load for this unit at
        // once.
        it->second.state = filled ? UnitState::Ready : UnitState::Idle;
        const Events& e = EventsOf(format);
        if (filled) {
            if (e.loaded) e.loaded(unit, InfoOf(unit));
        } else if (e.loadFailed) {
            e.loadFailed(unit, {NoFill, "no fill"});
        }
    });
}

bool AdMediation::IsReady(const std::string& unit) {
    auto it = S().units.find(unit);
    return it != S().units.end() && it->second.state == UnitState::Ready;
}

void AdMediation::Show(Format format, const std::string& unit, const std::string& placement) {
    Record("Show " + unit);
    State& s = S();
    Unit& u = s.units[unit];
    const AdInfo info = InfoOf(unit, placement);
    // A loaded unit refused because another advert is on screen stays Ready and can be shown
    // later.
    const bool ready = u.state == UnitState::Ready && !s.showing;
    if (!ready || Conf().fail) {
        if (ready) u.state = UnitState::Idle;  // the loaded advert is spent by the failed show
        // DisplayError is given only when the advert could have been shown and the configuration
        // makes shows fail; in the other cases the unit was not ready or the screen was taken.
        const ErrorInfo error = ready             ? ErrorInfo{DisplayError, "the advert could not be displayed"}
                                : s.showing       ? ErrorInfo{NotReady, "another advert is on screen"}
                                                  : ErrorInfo{NotReady, "no advert is loaded"};
        Later([format, unit, error, info] {
            // The handler is looked up when the event is raised, so one set after Show is still
            // called.
            if (const auto& f = EventsOf(format).displayFailed) f(unit, error, info);
        });
        return;
    }
    u.state = UnitState::Showing;
    s.showing = true;
    // The first show gets id 1 and, through Pick(shows - 1), creative 0.
    s.screen = OnScreen{unit, format, info, false, ++s.shows};
    Audio::SetPaused(true);
    Later([format, unit, info] {
        const Events& e = EventsOf(format);
        if (e.displayed) e.displayed(unit, info);
        if (e.revenuePaid) e.revenuePaid(unit, info);
    });

    const Config& c = Conf();
    const bool rewarded = format == Format::Rewarded;
    const AdCreatives::Creative& creative = AdCreatives::Pick(s.shows - 1);
    // Once the panel has taken the advert, no timer is started for it.
    if (InWindow() && AdvertScreen::Show({rewarded, rewarded ? c.watchSeconds : c.closableSeconds, creative})) return;
    // Headless (or without the panel): the advert plays in game time.
    const long id = s.screen.id;
    const bool declined = rewarded && c.decline;
    // A declined rewarded advert closes halfway: with watchSeconds at 30 it ends after 15 seconds
    // without a reward.
    const float seconds = !rewarded ? c.closableSeconds : declined ? c.watchSeconds / 2 : c.watchSeconds;
    SdkTimers::After(seconds, [id, rewarded, declined] {
        // The advert may have been closed early and another opened. If advert 1's timer fires
        // while advert 2 is showing, the ids differ and advert 2 is left alone.
        if (!S().showing || S().screen.id != id) return;
        // The reward has to come first, because Watched clears `showing` and RewardEarned does
        // nothing without it.
        if (rewarded && !declined) RewardEarned();
        Watched(!declined);
    });
}

void AdMediation::RewardEarned() {
    State& s = S();
    // Raises the reward at most once per show, and only for a rewarded advert on screen.
    if (!s.showing || s.screen.rewarded || s.screen.format != Format::Rewarded) return;
    s.screen.rewarded = true;
    if (const auto& f = EventsOf(Format::Rewarded).rewardReceived) f(s.screen.unit, s.screen.info);
}

void AdMediation::Watched(bool /*toTheEnd*/) {
    State& s = S();
    if (!s.showing) return;
    s.showing = false;
    // Copied because the hidden handler may call Show, which overwrites s.screen. For the same
    // reason the unit is idle and the sound is back before the handler runs.
    const OnScreen ended = s.screen;
    s.units[ended.unit].state = UnitState::Idle;
    Audio::SetPaused(false);
    if (const auto& f = EventsOf(ended.format).hidden) f(ended.unit, ended.info);
}

bool AdMediation::Showing() { return S().showing; }
std::string AdMediation::ShowingUnit() { return S().showing ? S().screen.unit : std::string(); }

void AdMediation::Click() {
    State& s = S();
    if (!s.showing) return;
    Record("Click " + s.screen.unit);
    if (const auto& f = EventsOf(s.screen.format).clicked) f(s.screen.unit, s.screen.info);
}

void AdMediation::Close() {
    if (AdvertScreen* screen = AdvertScreen::Current()) return screen->Close();
    // Without a panel the advert ends here at once, and a reward not yet earned is not given. The
    // play timer still fires later but finds the advert gone.
    Watched(S().screen.rewarded);
}

void AdMediation::CreateBanner(const std::string& unit, BannerPosition position, const std::string& backgroundColor) {
    Record("CreateBanner " + unit + (position == BannerPosition::TopCenter ? " TopCenter " : " BottomCenter ") +
           backgroundColor);
    State& s = S();
    // Only remembers the banner; nothing appears until ShowBanner is called with the same unit.
    s.bannerUnit = unit;
    s.bannerColor = backgroundColor;
}

void AdMediation::SetBannerRevenuePaid(std::function<void(const std::string&, const AdInfo&)> paid) {
    S().bannerPaid = std::move(paid);
}

void AdMediation::ShowBanner(const std::string& unit) {
    Record("ShowBanner " + unit);
    State& s = S();
    // A banner already up is left alone, so repeated calls do not pay twice.
    if (unit != s.bannerUnit || s.bannerShown) return;
    // A banner the network has nothing for stays away, and earns nothing.
    if (!Fills()) return;
    s.bannerShown = true;
    // Uses the creative the next full-screen advert would get, since Show raises the count and
    // then picks one less.
    if (InWindow()) AdvertBanner::Show(s.bannerColor, AdCreatives::Pick(s.shows));
    Later([unit] {
        // Checked again on the later frame: a banner hidden in the meantime is not paid for.
        if (S().bannerPaid && S().bannerShown) S().bannerPaid(unit, InfoOf(unit, "banner"));
    });
}

void AdMediation::HideBanner(const std::string& unit) {
    Record("HideBanner " + unit);
    State& s = S();
    if (unit != s.bannerUnit) return;
    // The unit is kept, so ShowBanner can bring the banner back; after DestroyBanner it needs
    // CreateBanner first.
    s.bannerShown = false;
    AdvertBanner::Hide();
}

void AdMediation::DestroyBanner(const std::string& unit) {
    Record("DestroyBanner " + unit);
    State& s = S();
    if (unit != s.bannerUnit) return;
    s.bannerShown = false;
    s.bannerUnit.clear();
    AdvertBanner::Hide();
}

bool AdMediation::BannerShown() { return S().bannerShown; }
const std::vector<std::string>& AdMediation::Calls() { return S().calls; }

void AdMediation::Reset() {
    // Has to come before the assignment, which wipes the flag saying that sound is paused. The
    // handlers, the configuration and the recorded calls are dropped as well.
    if (S().showing) Audio::SetPaused(false);
    S() = State{};
}

}  // namespace platform
