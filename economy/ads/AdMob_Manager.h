#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "economy/ads/AdBase.h"
#include "economy/ads/AdSettings.h"
#include "platform/sdk/MobileAds.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
class UILabel;
class UISprite;
}  // namespace platform

// The second advert provider: keeps one app-open advert fresh for four hours, whose availability lets a return to
// the foreground show the mediation provider's interstitial, and loads one native advert each for the stage
// result and the quit popup (requested 1 s and 2 s after the load step, retried every 30 s after a failure, kept
// for the whole run once loaded). It never makes the facade's rewarded readiness true.
class AdMob_Manager : public AdBase {
public:
    enum class NativePanelType { GameResult = 0, GameQuit = 1, GameContinue = 2 };
    static inline AdMob_Manager* Instance = nullptr;
    static constexpr int64_t AppOpenFreshSeconds = 4 * 3600;
    static constexpr float NativeResultDelay = 1, NativeQuitDelay = 2, NativeRetrySeconds = 30;
    static constexpr const char* RevenueSource = "admob_sdk";

    // The ids of the maker's accounts (set in the scene).
    AdSettings adSettings;
    std::string appID, appOpenID, nativeResult, nativeQuit;
    // Present and never set.
    std::string bannerID, interID, rewardID, nativeContinue;
    float AdMob_Height = 0;
    // Device seconds (DeviceTime) after which the loaded app-open advert no longer counts.
    int64_t expireTime = 0;
    std::shared_ptr<platform::MobileAds::AppOpenAd> appOpenAD;
    std::shared_ptr<platform::MobileAds::NativeAd> customReultPanelTemplateAd, customQutPanelTemplateAd,
        customGameContinuePanelTemplateAd;
    bool _OnLoadedResultPanel = false, _OnLoadedQutpanel = false, _OnLoadedGameContinuePanel = false;
    bool _isinit = false;

    // AppOpen: an app-open advert is loaded and can be shown; every other kind false.
    bool isADTypeReady(ADType kind) const override;
    // An app-open advert is loaded and its four hours have not run out.
    bool IsAdAvailable() const;
    // Set-up (run by the facade when it comes up): listens to the app going to the background and back, copies
    // the ids, starts the load step and the SDK, and mutes advert sound.
    void Init() override;
    // Fills the widgets from the panel's native advert (each only when present); false when the panel has none or
    // the SDK refuses the AdChoices mark or the click object. With autoSize a picture taller than wide narrows the
    // main widget to keep its proportions.
    static bool SetNativeData(platform::UISprite* icon, platform::UISprite* logo, platform::UISprite* main,
                              platform::UILabel* headline, platform::UILabel* body, platform::UILabel* button,
                              platform::GameObject* click, NativePanelType type, bool autoSize);
    void AdsLoad();
    void ShowAppOpenAd();
    // The app came back to the foreground (false: went to the background).
    void OnAppStateChanged(bool foreground);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    platform::Routine ProcessLoadAds();
    void LoadAppOpenAd();
    void LoadCustomeNativeTemplateAD();
    void RequestNative(NativePanelType type, std::string unit);
    int pauseListener = 0;
};
