#pragma once
#include <functional>
#include <vector>

#include "platform/object/Component.h"

class AdBase;

// The one door to adverts: rewarded adverts with their reward routed to whoever asked, interstitials and the
// banner. Providers answer one frame after a show, never inside it.
class AdManager : public platform::Component {
public:
    static inline AdManager* Instance = nullptr;
    // Notice shown when no rewarded advert is ready.
    static constexpr int NoAdvertText = 129;
    // Reward points posted for a granted advert (3 from the reward-point popup).
    static constexpr int AdvertPoints = 2;

    // Rewarded providers in priority order (also the ones initialised), and interstitial providers.
    std::vector<AdBase*> AdManagers;
    std::vector<AdBase*> InterAdManagers;
    std::function<void(bool)> _ADEndCallback;
    bool IsAdPlaying = false;
    int _KL_Point = 0;

    // Where rewards go that no caller holds, and the services of subsystems beyond this one. Unset ones do nothing.
    struct Routes {
        std::function<void()> worldMapReward;         // the world map's free-coin reward
        std::function<bool()> shopRewardOpen;         // the shop is showing and takes the reward
        std::function<void()> shopReward;
        std::function<bool()> rewardPointNeedsLogin;  // the reward-point client is set up but not logged in
        std::function<void(std::function<void(bool)>)> rewardPointInfo;  // its info panel; true = go on
        std::function<void(int points)> postRewardPoints;
    };
    static inline Routes routes;
    static void SetWorldMapReward(std::function<void()> reward) { routes.worldMapReward = std::move(reward); }

    // True when any rewarded provider has an advert loaded.
    bool IsAdReady() const;
    // Shows a rewarded advert; true when one (or the reward-point info panel) was shown. With none ready the
    // notice of text 129 opens, its buttons call _noticeAction with true/false, and the answer is false.
    bool Ad_Show(std::function<void(bool)> _onComplete, std::function<void(bool)> _noticeAction, int _kl_point);
    static void FullAd_Show();
    static void ShowBanner(bool on);
    static void DestroyBanner();
    // Routes a granted reward (the provider calls it one frame after the reward).
    static void GameReward();
    // Tells the asker that nothing was granted.
    static void GameRewardCancel();

protected:
    void Awake() override;
    // Initialises every rewarded provider (the scene fills the lists first).
    void Start() override;
    void OnDestroy() override;

private:
    AdBase* FirstReady(const std::vector<AdBase*>& list, int kind) const;
};
