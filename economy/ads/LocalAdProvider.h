#pragma once
#include <string>
#include <vector>

#include "economy/ads/AdBase.h"

// The instant advert stand-in of tests and the auto-play scenes (the game itself uses AppLovinManager and
// AdMob_Manager): its readiness and each show's outcome come from its configuration, outcomes arrive one frame later
// through the frame loop, and every call is recorded.
class LocalAdProvider : public AdBase {
public:
    enum class Outcome { Grant, Fail, Decline };
    struct Config {
        bool rewardReady = true;
        Outcome rewardOutcome = Outcome::Grant;
        bool interstitialReady = true;
    };
    static inline LocalAdProvider* Instance = nullptr;

    static void Configure(Config config);
    static const Config& Settings();
    // Every call so far ("Ad_Show", "FullAd_Show", "ShowBanner true", "DestroyBanner"), oldest first.
    static const std::vector<std::string>& Calls();
    static bool BannerShown();
    // Back to the default configuration with no calls recorded.
    static void Reset();

    bool IsAdReady() const override;
    bool isADTypeReady(ADType kind) const override;
    void Ad_Show() override;
    void Ad_IntertitialShow() override;
    void ShowBanner(bool on) override;
    void DestroyBanner() override;

protected:
    void Awake() override;
    void OnDestroy() override;
};
