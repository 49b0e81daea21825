/*
 * Loads app-open and native adverts in the background and keeps them in members until they are
 * shown or read. Init copies the unit ids and starts a coroutine, which requests both kinds one
 * frame later unless the player is ads-free. SDK callbacks then fill the advert pointers, expiry
 * time and loaded flags that the availability checks and SetNativeData read. These callbacks hold
 * a Ref and check it first, because an answer can arrive after the component is destroyed.
 */
#include "economy/ads/AdMob_Manager.h"

#include "core/save/GameData.h"
#include "economy/ads/AppLovinManager.h"
#include "economy/time/DeviceTime.h"
#include "platform/object/Application.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/sdk/Attribution.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"

namespace {
using platform::MobileAds;

// Counts as not ads-free while the game manager or its save data is missing, so adverts are then
// requested.
bool AdsFree() {
    GameManager* gm = GameManager::Instance();
    return gm && gm->m_GameData && gm->m_GameData->AdsFreeChk;
}

const char* NameOf(AdMob_Manager::NativePanelType type) {
    switch (type) {
        case AdMob_Manager::NativePanelType::GameResult: return "GameResult";
        case AdMob_Manager::NativePanelType::GameQuit: return "GameQuit";
        case AdMob_Manager::NativePanelType::GameContinue: return "GameContinue";
    }
    return "?";
}

// The ad-revenue record for the attribution SDK, then the log line.
void TrackAdRevenue(const MobileAds::AdValue& value, const std::string& unit) {
    // The SDK reports millionths of a currency unit: 2,500,000 micros become 2.5.
    const double revenue = static_cast<double>(value.valueMicros) / 1'000'000.0;
    platform::Attribution::TrackAdRevenue({"admob", "", revenue, value.currencyCode, AdMob_Manager::RevenueSource, unit});
    platform::Log::Info("AdMob revenue: " + std::to_string(revenue) + " " + value.currencyCode);
}
}  // namespace

void AdMob_Manager::Awake() { Instance = this; }

void AdMob_Manager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
    if (pauseListener) platform::Application::RemovePauseListener(pauseListener);
    // Zero means no listener is registered, which lets Init add one again.
    pauseListener = 0;
}

void AdMob_Manager::Init() {
    // Guards against a second registration when Init runs more than once. The listener reports
    // pausing, so its value is inverted into "foreground".
    if (!pauseListener) {
        platform::Ref<AdMob_Manager> self(this);
        pauseListener = platform::Application::AddPauseListener([self](bool paused) {
            if (self.Alive()) self->OnAppStateChanged(!paused);
        });
    }
    appID = adSettings.AdMobAppID_Android();
    appOpenID = adSettings.AdMobAppOpenID_Android();
    nativeResult = adSettings.AdMobAdNativeIDResult_Android();
    nativeQuit = adSettings.AdMobAdNativeIDQuit_Android();
    // Must follow the id copies above, since the load step passes those members to the SDK.
    AdsLoad();
    MobileAds::SetRaiseEventsOnMainThread(true);
    platform::Ref<AdMob_Manager> self(this);
    MobileAds::Initialize([self] {
        if (self.Alive()) self->_isinit = true;
    });
    MobileAds::SetApplicationMuted(true);
}

void AdMob_Manager::AdsLoad() { StartCoroutine(ProcessLoadAds()); }

platform::Routine AdMob_Manager::ProcessLoadAds() {
    co_await platform::WaitFrame();
    // Tested after the frame wait, so a flag set during that frame still stops both requests.
    if (AdsFree()) co_return;
    LoadAppOpenAd();
    LoadCustomeNativeTemplateAD();
}

bool AdMob_Manager::isADTypeReady(ADType kind) const {
    return kind == ADType::AppOpen && appOpenAD && appOpenAD->CanShowAd();
}

bool AdMob_Manager::IsAdAvailable() const { return appOpenAD && DeviceTime::NowSeconds() < expireTime; }

// Drops the held advert before requesting another, so none is available until the answer arrives.
// A failed load leaves it that way; new requests come from the load step and from the close and
// show-failure events below.
void AdMob_Manager::LoadAppOpenAd() {
    if (appOpenAD) {
        appOpenAD->Destroy();
        appOpenAD.reset();
    }
    platform::Ref<AdMob_Manager> self(this);
    MobileAds::LoadAppOpen(appOpenID, [self](std::shared_ptr<MobileAds::AppOpenAd> ad, const MobileAds::AdError* error) {
        if (!self.Alive()) return;
        if (!ad) {
            platform::Log::Warning("Load Fail AppOpen AD. Because : " + (error ? error->message : std::string()));
            return;
        }
        // Freshness counts from the moment of loading: an advert loaded at second 10,000 expires
        // at 24,400 and last counts as available at 24,399.
        self->expireTime = DeviceTime::NowSeconds() + AppOpenFreshSeconds;
        self->appOpenAD = ad;
        // The handler captures a copy of the unit text rather than the advert, which would
        // otherwise own itself through its own handler and never be freed.
        const std::string unit = ad->unit;
        ad->OnAdPaid = [unit](const MobileAds::AdValue& value) { TrackAdRevenue(value, unit); };
        ad->OnAdFullScreenContentClosed = [self] {
            if (self.Alive()) self->LoadAppOpenAd();
        };
        ad->OnAdFullScreenContentFailed = [self](const MobileAds::AdError& e) {
            platform::Log::Warning("AppOpen Failed open Full-Screen with : " + e.message);
            if (self.Alive()) self->LoadAppOpenAd();
        };
    });
}

void AdMob_Manager::ShowAppOpenAd() {
    if (appOpenAD && appOpenAD->CanShowAd()) MobileAds::ShowAppOpen(appOpenAD);
    else platform::Log::Info("App Open AD not Ready");
}

// The app-open advert serves only as a gate here and is not used up, so later returns to the
// foreground pass too until it expires.
void AdMob_Manager::OnAppStateChanged(bool foreground) {
    if (!foreground || AdsFree() || !IsAdAvailable()) return;
    if (AppLovinManager::Instance) AppLovinManager::Instance->Ad_IntertitialShow();
}

// Panels that already hold an advert are skipped, so a repeated load step does not replace them.
void AdMob_Manager::LoadCustomeNativeTemplateAD() {
    if (!_OnLoadedResultPanel) {
        Invoke([this] { RequestNative(NativePanelType::GameResult, nativeResult); }, NativeResultDelay);
    }
    if (!_OnLoadedQutpanel) {
        Invoke([this] { RequestNative(NativePanelType::GameQuit, nativeQuit); }, NativeQuitDelay);
    }
    platform::Log::Info("[LoadCustomeNativeTemplateAD]");
}

// Requests one panel's advert and, on failure, queues itself again with the same type and unit,
// without a limit on tries. If the quit request, made after 2 s, fails at once, the next one
// follows about 30 s later, near 32 s.
void AdMob_Manager::RequestNative(NativePanelType type, std::string unit) {
    platform::Ref<AdMob_Manager> self(this);
    MobileAds::LoadNative(
        unit,
        [self, type](std::shared_ptr<MobileAds::NativeAd> ad) {
            if (!self.Alive()) return;
            const std::string id = ad->unit;
            ad->OnPaidEvent = [id](const MobileAds::AdValue& value) {
                platform::Log::Info("[NativeAdValueHandler]");
                TrackAdRevenue(value, id);
            };
            switch (type) {
                case NativePanelType::GameResult:
                    self->customReultPanelTemplateAd = ad;
                    self->_OnLoadedResultPanel = true;
                    break;
                case NativePanelType::GameQuit:
                    self->customQutPanelTemplateAd = ad;
                    self->_OnLoadedQutpanel = true;
                    break;
                case NativePanelType::GameContinue:
                    self->customGameContinuePanelTemplateAd = ad;
                    self->_OnLoadedGameContinuePanel = true;
                    break;
            }
        },
        [self, type, unit](const MobileAds::AdError& error) {
            platform::Log::Warning("native advert " + unit + " did not load: " + error.message);
            // The Ref is tested twice: now, before scheduling on the component, and again when the
            // delay ends.
            if (self.Alive())
                self->Invoke([s = self, type, unit] {
                    if (s.Alive()) s->RequestNative(type, unit);
                }, NativeRetrySeconds);
        });
}

// Picks the advert by panel type, fills the widgets, then registers the clickable objects with the
// SDK. A false answer from the registration step comes after the filling, so the widgets already
// show the advert's content.
bool AdMob_Manager::SetNativeData(platform::UISprite* icon, platform::UISprite* logo, platform::UISprite* main,
                                  platform::UILabel* headline, platform::UILabel* body, platform::UILabel* button,
                                  platform::GameObject* click, NativePanelType type, bool autoSize) {
    const AdMob_Manager* self = Instance;
    if (!self) return false;
    std::shared_ptr<MobileAds::NativeAd> ad;
    bool loaded = false;
    switch (type) {
        case NativePanelType::GameResult: ad = self->customReultPanelTemplateAd; loaded = self->_OnLoadedResultPanel; break;
        case NativePanelType::GameQuit: ad = self->customQutPanelTemplateAd; loaded = self->_OnLoadedQutpanel; break;
        case NativePanelType::GameContinue:
            ad = self->customGameContinuePanelTemplateAd;
            loaded = self->_OnLoadedGameContinuePanel;
            break;
    }
    if (!loaded || !ad) return false;

    if (icon) icon->SetSpriteName(ad->GetIconTexture());
    if (logo) logo->SetSpriteName(ad->GetAdChoicesLogoTexture());
    const auto& images = ad->GetImageTextures();
    if (main && !images.empty()) {
        // Relies on Range leaving out its upper bound: with three images the index must be 0, 1 or
        // 2.
        const auto& image = images[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(images.size())))];
        main->SetSpriteName(image.sprite);
        if (autoSize && image.height > 0) {
            const float ratio = static_cast<float>(image.width) / static_cast<float>(image.height);
            const platform::Vector2 size = main->size();
            // Height stays and width follows: a 600x1200 picture has ratio 0.5, so a widget 300
            // high becomes 150 wide. A 1200x600 picture has ratio 2 and leaves the size alone. The
            // zero test keeps a picture without width from collapsing the widget.
            if (ratio < 1 && ratio != 0) main->SetSize({static_cast<float>(static_cast<int>(ratio * size.y)), size.y});
        }
    }
    if (headline) headline->SetText(ad->GetHeadlineText());
    if (body) body->SetText(ad->GetBodyText());
    if (button) button->SetText(ad->GetCallToActionText());

    platform::GameObject* logoObject = logo ? logo->gameObject() : nullptr;
    const bool logoOk = MobileAds::RegisterAdChoicesLogoGameObject(ad, logoObject);
    // The click object is registered only once the logo was accepted, so the error below names the
    // first object that was refused.
    const bool clickOk = logoOk && MobileAds::RegisterCallToActionGameObject(ad, click);
    if (!logoOk || !clickOk) {
        const platform::GameObject* failed = !logoOk ? logoObject : click;
        platform::Log::Error(std::string("native advert: registering ") + (failed ? failed->name() : "nothing") +
                             " failed for " + NameOf(type));
        return false;
    }
    return true;
}
