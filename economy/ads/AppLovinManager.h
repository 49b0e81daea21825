#pragma once
#include <functional>
#include <string>

#include "economy/ads/AdBase.h"
#include "platform/time/Routine.h"

// The advert-mediation provider: rewarded adverts, interstitials and the banner (top centre, white), each loaded
// again after every show and retried after a failure, with ad-revenue reports and click events to the attribution
// SDK. Rewards and cancels reach the facade at the end of the frame of the SDK's event.
class AppLovinManager : public AdBase {
public:
    static inline AppLovinManager* Instance = nullptr;
    // A failed load is tried again after this long.
    static constexpr float LoadRetrySeconds = 3;
    // The attribution SDK's name for this mediation SDK as a source of ad revenue.
    static constexpr const char* RevenueSource = "applovin_max_sdk";
    static constexpr const char* RevenueCurrency = "USD";

    // The maker's account settings ("appLovin.sdkKey", "appLovin.interstitialAdUnitId", "appLovin.rewardedAdUnitId",
    // "appLovin.bannerAdUnitId"), read when the object comes up.
    std::string SdkKey, InterstitialADUnitId, rewardedAdUnitId, bannerAdUnitId;
    // Run one frame after an interstitial closes; every interstitial show clears it.
    std::function<void()> OnInterstitialComplete;

    // The rewarded advert is loaded.
    bool IsAdReady() const override;
    // Banner and Native: true; Intertitial, Reward: that advert is loaded; AppOpen: false.
    bool isADTypeReady(ADType kind) const override;
    // Shows the loaded rewarded advert (nothing when none is) and tells the resume check not to follow it with
    // an interstitial.
    void Ad_Show() override;
    void Ad_IntertitialShow() override;
    void ShowBanner(bool on) override;
    void DestroyBanner() override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    enum class Deferred { Reward, Cancel, InterstitialClosed };
    void InitializeBannerAds();
    void InitializeInterstitialAds();
    void InitializeRewardedAds();
    void LoadRewarded();
    void LoadInterstitial();
    void AtEndOfFrame(Deferred what);
    platform::Routine EndOfFrame(Deferred what);
    bool rewardGranted = false;  // the rewarded advert on screen has granted its reward
};
