/*
 * Hands advert requests to a list of providers and later routes the outcome back to whoever asked.
 * A rewarded show stores the asker's callback and point count, then starts the first ready
 * provider; the result arrives in a separate static call that reads this stored state through
 * Instance. Only one request is held at a time, so a new show replaces the previous asker.
 * Interstitials use their own provider list and carry no callback.
 */
#include "economy/ads/AdManager.h"

#include "core/table/TableDataManager.h"
#include "economy/ads/AdBase.h"
#include "engine/MissionManager.h"
#include "ui/GameManager.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"

void AdManager::Awake() { Instance = this; }

void AdManager::Start() {
    for (AdBase* provider : AdManagers)
        if (provider) provider->Init();
}

// Clears the pointer only if it is still this object, so a facade that came up later stays
// reachable.
void AdManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

// List order is the priority: the first provider ready for this kind wins, and null entries are
// skipped.
AdBase* AdManager::FirstReady(const std::vector<AdBase*>& list, int kind) const {
    for (AdBase* provider : list)
        if (provider && provider->isADTypeReady(static_cast<ADType>(kind))) return provider;
    return nullptr;
}

bool AdManager::IsAdReady() const {
    for (AdBase* provider : AdManagers)
        if (provider && provider->IsAdReady()) return true;
    return false;
}

bool AdManager::Ad_Show(std::function<void(bool)> _onComplete, std::function<void(bool)> _noticeAction,
                        int _kl_point) {
    // Dropped even when no new callback is given, so this advert's reward cannot reach an earlier
    // asker.
    _ADEndCallback = nullptr;
    _KL_Point = _kl_point;
    if (_onComplete) _ADEndCallback = std::move(_onComplete);

    AdBase* provider = FirstReady(AdManagers, static_cast<int>(ADType::Reward));
    if (provider) {
        if (routes.rewardPointNeedsLogin && routes.rewardPointNeedsLogin() && routes.rewardPointInfo) {
            // The panel may answer after the provider is gone; the Ref detects that, and the asker
            // is then told that nothing was granted.
            platform::Ref<AdBase> chosen(provider);
            routes.rewardPointInfo([this, chosen](bool goOn) {
                if (goOn) {
                    if (!chosen.Alive()) return GameRewardCancel();
                    IsAdPlaying = true;
                    chosen->Ad_Show();
                } else if (_ADEndCallback) {
                    // Declining the panel only informs the asker: IsAdPlaying has not been set on
                    // this path.
                    _ADEndCallback(false);
                }
            });
        } else {
            IsAdPlaying = true;
            provider->Ad_Show();
        }
        return true;
    }

    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (auto* notice = pm ? pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice) : nullptr) {
        std::function<void()> ok, cancel;
        if (_noticeAction) {
            ok = [_noticeAction] { _noticeAction(true); };
            cancel = [_noticeAction] { _noticeAction(false); };
        }
        notice->notice_setting(TableDataManager::GetLocalizeText(NoAdvertText), std::move(ok), std::move(cancel));
        pm->popup_index = Popup_Manager::SlotNotice;
        pm->Popup_Push();
    }
    return false;
}

void AdManager::FullAd_Show() {
    if (!Instance) return;
    if (AdBase* provider = Instance->FirstReady(Instance->InterAdManagers, static_cast<int>(ADType::Intertitial))) {
        Instance->IsAdPlaying = true;
        provider->Ad_IntertitialShow();
    }
}

void AdManager::ShowBanner(bool on) {
    if (!Instance) return;
    for (AdBase* provider : Instance->AdManagers)
        if (provider) provider->ShowBanner(on);
}

void AdManager::DestroyBanner() {
    if (!Instance) return;
    for (AdBase* provider : Instance->AdManagers)
        if (provider) provider->DestroyBanner();
}

// Posts the points, then picks one receiver in fixed order: a pending continue offer, the open
// shop, the held callback, and last the world map.
void AdManager::GameReward() {
    AdManager* self = Instance;
    if (!self) return;
    if (routes.postRewardPoints) routes.postRewardPoints(self->_KL_Point);
    self->IsAdPlaying = false;

    GameManager* gm = GameManager::Instance();
    if (gm && gm->gamecontinuefree) {
        Popup_Manager* pm = Popup_Manager::INSTANCE;
        int continueType = 0;
        // The offer's type is read before the pop and handed to ContinueBonus afterwards; without
        // an offer it stays 0.
        if (pm) {
            if (auto* offer = pm->SlotComponent<GameContinuePop>(Popup_Manager::SlotContinue))
                continueType = offer->continueType;
            pm->Popup_Pop();
        }
        if (MissionManager* mission = MissionManager::Instance()) mission->ContinueBonus(continueType);
    } else {
        if (gm) gm->m_adsRewardchk = false;
        if (routes.shopRewardOpen && routes.shopRewardOpen()) {
            if (routes.shopReward) routes.shopReward();
        } else if (self->_ADEndCallback) {
            // The callback may start another advert, which replaces the held one.
            auto callback = self->_ADEndCallback;
            callback(true);
        } else if (routes.worldMapReward) {
            routes.worldMapReward();
        }
    }
    // Spends the continue flag, so the next reward takes the ordinary route unless the flag is set
    // again.
    if (gm) gm->gamecontinuefree = false;
}

void AdManager::GameRewardCancel() {
    if (!Instance) return;
    Instance->IsAdPlaying = false;
    if (auto callback = Instance->_ADEndCallback) callback(false);
}
