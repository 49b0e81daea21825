#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/sdk/AdCreatives.h"

namespace platform {

class GameObject;

// The second mobile-ads SDK: app-open and native adverts. The local provider serves our own creatives
// (AdCreatives); loads take "adverts.loadSeconds" of game time and fill with the chance "adverts.fillRate" (the
// settings of AdMediation). A native advert's registered call-to-action object must carry a button: a click on it
// counts as a click on the advert, and its first registration counts as the impression that pays. Events arrive
// through the frame loop, never inside the call that caused them.
class MobileAds {
public:
    struct AdError {
        int code = 0;
        std::string message;
    };
    // What an impression paid: micros of the currency.
    struct AdValue {
        long long valueMicros = 0;
        std::string currencyCode;
    };
    struct AppOpenAd {
        std::string unit;
        bool shown = false;
        bool destroyed = false;
        std::function<void(const AdValue&)> OnAdPaid;
        std::function<void()> OnAdFullScreenContentClosed;
        std::function<void(const AdError&)> OnAdFullScreenContentFailed;
        bool CanShowAd() const { return !shown && !destroyed; }
        void Destroy() { destroyed = true; }
    };
    struct NativeAd {
        std::string unit;
        AdCreatives::Creative creative;
        std::function<void(const AdValue&)> OnPaidEvent;
        bool impression = false;
        std::vector<const GameObject*> callsToAction;  // registered already (each takes clicks once)
        // Texts and pictures (sprite-book names) of the advert.
        const std::string& GetHeadlineText() const { return creative.headline; }
        const std::string& GetBodyText() const { return creative.body; }
        const std::string& GetCallToActionText() const { return creative.callToAction; }
        const std::string& GetIconTexture() const { return creative.icon; }
        const std::string& GetAdChoicesLogoTexture() const { return creative.adChoices; }
        const std::vector<AdCreatives::Image>& GetImageTextures() const { return creative.images; }
    };
    using AppOpenLoaded = std::function<void(std::shared_ptr<AppOpenAd> ad, const AdError* error)>;
    using NativeLoaded = std::function<void(std::shared_ptr<NativeAd> ad)>;
    using LoadFailed = std::function<void(const AdError& error)>;

    static void Initialize(std::function<void()> initialized);
    static void SetRaiseEventsOnMainThread(bool on);
    static void SetApplicationMuted(bool muted);
    static bool ApplicationMuted();
    // Loads an app-open advert: `done` gets the advert, or none and the error.
    static void LoadAppOpen(const std::string& unit, AppOpenLoaded done);
    static void ShowAppOpen(const std::shared_ptr<AppOpenAd>& ad);
    static void LoadNative(const std::string& unit, NativeLoaded loaded, LoadFailed failed);
    // Registers the object as the advert's AdChoices mark or as its call to action; false when the object is
    // missing or carries no button.
    static bool RegisterAdChoicesLogoGameObject(const std::shared_ptr<NativeAd>& ad, GameObject* object);
    static bool RegisterCallToActionGameObject(const std::shared_ptr<NativeAd>& ad, GameObject* object);

    // ---- Local provider ----
    // What one impression pays, in micros of US dollars.
    static constexpr long long ImpressionMicros = 4500;
    // Every call so far ("Initialize", "LoadAppOpen <unit>", "ShowAppOpen <unit>", "LoadNative <unit>",
    // "Click <unit>"), oldest first.
    static const std::vector<std::string>& Calls();
    static void Reset();
};

}  // namespace platform
