#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// The advert-mediation SDK: rewarded adverts, interstitials and one banner per ad unit, with load, show, reward,
// hide, failure, click and revenue events. The local provider serves our own creatives (AdCreatives): a load takes
// `loadSeconds` of game time and fills with the chance `fillRate`; a shown advert is on screen until it is closed.
// In a window it is a full-screen panel (AdvertScreen) the player watches and closes, and the banner a strip at the
// top (AdvertBanner); headless, a rewarded advert plays `watchSeconds` of game time and an interstitial
// `closableSeconds`, and `decline` closes each rewarded advert half-way. The game's sound pauses while an advert is
// on screen. Every event arrives through the frame loop, never inside the call that caused it, and every call is
// recorded. The behaviour comes from the settings group "adverts" unless a test configures it.
class AdMediation {
public:
    enum class Format { Interstitial, Rewarded };
    struct AdInfo {
        std::string adUnitIdentifier;
        std::string networkName;
        std::string placement;
        double revenue = 0;  // US dollars, for a revenue event
    };
    struct ErrorInfo {
        int code = 0;
        std::string message;
    };
    // The events of one format; unset ones are not raised.
    struct Events {
        std::function<void(const std::string& unit, const AdInfo&)> loaded;
        std::function<void(const std::string& unit, const ErrorInfo&)> loadFailed;
        std::function<void(const std::string& unit, const AdInfo&)> displayed;
        std::function<void(const std::string& unit, const ErrorInfo&, const AdInfo&)> displayFailed;
        std::function<void(const std::string& unit, const AdInfo&)> clicked;
        std::function<void(const std::string& unit, const AdInfo&)> hidden;
        std::function<void(const std::string& unit, const AdInfo&)> revenuePaid;
        std::function<void(const std::string& unit, const AdInfo&)> rewardReceived;  // rewarded only
    };
    enum class BannerPosition { TopCenter, BottomCenter };

    // ---- The SDK's calls ----
    static void SetSdkKey(const std::string& key);
    // Starts the SDK; `initialized` is called on a later frame.
    static void InitializeSdk(std::function<void()> initialized);
    static bool IsInitialized();
    static void SetEvents(Format format, Events events);
    // Starts loading an advert of the unit; ignored while one is loading, loaded or on screen.
    static void Load(Format format, const std::string& unit);
    static bool IsReady(const std::string& unit);
    // Shows the unit's loaded advert; one not loaded reports a display failure.
    static void Show(Format format, const std::string& unit, const std::string& placement = {});
    static void CreateBanner(const std::string& unit, BannerPosition position, const std::string& backgroundColor);
    static void SetBannerRevenuePaid(std::function<void(const std::string& unit, const AdInfo&)> paid);
    static void ShowBanner(const std::string& unit);
    static void HideBanner(const std::string& unit);
    static void DestroyBanner(const std::string& unit);

    // ---- Local provider ----
    struct Config {
        double fillRate = 1;         // chance that a load fills
        float loadSeconds = 1;       // game seconds a load takes
        float watchSeconds = 5;      // length of a rewarded advert
        float closableSeconds = 3;   // an interstitial's close button appears after this
        bool fail = false;           // every show fails to display
        bool decline = false;        // headless: every rewarded advert is closed before its end
        double revenue = 0.0125;     // what one advert shown (or one banner shown) pays, in US dollars
    };
    // "adverts.fillRate", "adverts.loadSeconds", "adverts.watchSeconds", "adverts.closableSeconds", "adverts.fail",
    // "adverts.decline" and "adverts.revenue" of the settings, over the defaults above.
    static Config FromSettings();
    static void Configure(Config config);
    static const Config& Settings();
    // True while an advert is on screen; its unit and whether its reward was granted.
    static bool Showing();
    static std::string ShowingUnit();
    // The player clicks the advert on screen (nothing when none is).
    static void Click();
    // The player closes the advert on screen now: a rewarded advert before its end is declined.
    static void Close();
    static bool BannerShown();
    // Every call so far ("InitializeSdk", "Load <unit>", "Show <unit>", "CreateBanner <unit> TopCenter #ffffffff",
    // "ShowBanner <unit>", "HideBanner <unit>", "DestroyBanner <unit>"), oldest first.
    static const std::vector<std::string>& Calls();
    // Back to the settings' configuration with nothing loaded, shown or recorded.
    static void Reset();

private:
    friend class AdvertScreen;
    static void Watched(bool toTheEnd);
    static void RewardEarned();
};

}  // namespace platform
