#pragma once
#include <algorithm>
#include <string>
#include <vector>

#include "economy/ads/AdManager.h"
#include "economy/ads/AdMob_Manager.h"
#include "economy/ads/AdProviders.h"
#include "economy/ads/AppLovinManager.h"
#include "economy/time/DeviceTime.h"
#include "platform/sdk/AdMediation.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/MobileAds.h"
#include "ui/popups/PopupFixture.h"

// The popup slots with the game's own advert providers over the local SDKs, on the game clock: loads take one
// second, a rewarded advert plays five and an interstitial three. The device clock stands still until a test moves it.
class AdvertFixture : public PopupFixture {
protected:
    static constexpr float LoadSeconds = 1, WatchSeconds = 5, ClosableSeconds = 3;
    void SetUp() override {
        PopupFixture::SetUp();
        platform::AdMediation::Reset();
        platform::MobileAds::Reset();
        platform::Attribution::Clear();
        AdManager::routes = {};
        Configure({});
        deviceNow = std::chrono::sys_seconds{std::chrono::seconds{1'800'000'000}};
        DeviceTime::clock = [this] { return deviceNow; };
        DeviceTime::utcOffsetSeconds = 0;
        AdManager::routes.worldMapReward = [this] { ++mapRewards; };
        AdManager::routes.postRewardPoints = [this](int) { ++pointPosts; };
    }
    void TearDown() override {
        AdManager::routes = {};
        DeviceTime::clock = nullptr;
        DeviceTime::utcOffsetSeconds.reset();
        PopupFixture::TearDown();
        platform::AdMediation::Reset();
        platform::MobileAds::Reset();
        platform::Attribution::Clear();
    }
    // Sets the local SDKs' behaviour over the fixture's timings.
    static void Configure(platform::AdMediation::Config c) {
        c.loadSeconds = LoadSeconds;
        c.watchSeconds = WatchSeconds;
        c.closableSeconds = ClosableSeconds;
        platform::AdMediation::Configure(c);
    }
    // The facade with both providers, come up and set up (nothing loaded yet).
    void StartAdverts() {
        platform::GameObject* root = MakeObject("AdManager");
        ads = root->AddComponent<AdManager>();
        AdProviders::Install(ads, root);
        mediation = AppLovinManager::Instance;
        mobile = AdMob_Manager::Instance;
        Step(3);
    }
    // Starts the adverts and waits until the rewarded advert and the interstitial are loaded.
    void StartLoaded() {
        StartAdverts();
        ASSERT_TRUE(StepUntil([this] { return Ready(ADType::Reward) && Ready(ADType::Intertitial); }, 180));
    }
    bool Ready(ADType kind) const { return mediation->isADTypeReady(kind); }
    // How often the mediation SDK was asked `call` (e.g. "Load " + unit).
    static long Count(const std::string& call) {
        const auto& calls = platform::AdMediation::Calls();
        return std::count(calls.begin(), calls.end(), call);
    }
    bool ShowRewarded() {
        return ads->Ad_Show([this](bool ok) { answers.push_back(ok); }, nullptr, AdManager::AdvertPoints);
    }

    AdManager* ads = nullptr;
    AppLovinManager* mediation = nullptr;
    AdMob_Manager* mobile = nullptr;
    std::vector<bool> answers;
    int mapRewards = 0, pointPosts = 0;
    std::chrono::sys_seconds deviceNow;
};
