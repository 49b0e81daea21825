// When the framework shows an interstitial and when it offers to remove adverts.
#include "core/save/GameData.h"
#include "economy/ads/AdManager.h"
#include "engine/MatchManager.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr int AdvertFreeStage = 10;    // interstitials start from this frontier node
constexpr int MaxOffersShown = 7;      // the stored count of offers may reach this and still offer again
constexpr int OfferAfterFirst = 2, OfferAfterSecond = 4;

int Frontier() { return StageItemManager::Instance ? StageItemManager::Instance->TotalnowStage : 0; }
bool RewardPointReady() {
    const auto& ready = Popup_Manager::services.rewardPointReady;
    return ready && ready();
}
bool AdsRemoved(const GameManager* gm) { return gm->m_GameData && gm->m_GameData->AdsFreeChk; }
// Interstitials are shown past the advert-free stages, or earlier to a reward-point member, never to a player who
// removed adverts.
bool AdvertsShown(const GameManager* gm) {
    return (RewardPointReady() || Frontier() >= AdvertFreeStage) && !AdsRemoved(gm);
}
// Each interstitial arms the remove-adverts check of the next world-map entry.
void ShowInterstitial(GameManager* gm) {
    gm->m_fulladdisplaycnt += 1;
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->add_displaychk = true;
    if (Popup_Manager::services.showInterstitial) Popup_Manager::services.showInterstitial();
    else AdManager::FullAd_Show();
}
// A resume's interstitial, when one is due: the wait before the next one starts again.
void ResumeInterstitial(GameManager* gm) {
    gm->m_add_displaychk = false;
    gm->ResumeAdsTimechk();
    ShowInterstitial(gm);
}
}  // namespace

bool Popup_Manager::addisplaychk() {
    GameManager* gm = GameManager::Instance();
    return gm && Frontier() > AdvertFreeStage - 1 && !AdsRemoved(gm) && gm->m_gameresult_add_displaychk;
}

void Popup_Manager::adddisplaysetting() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (AdvertsShown(gm) && gm->m_gameresult_add_displaychk) {
        gm->m_gameresult_add_displaychk = false;
        gm->GameResultAddChk();
        ShowInterstitial(gm);
    }
}

void Popup_Manager::ResumeAdsChk() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (gm->freemovechk) {
        gm->ResumeAdsTimechk();
        gm->freemovechk = false;
        return;
    }
    if (AdvertsShown(gm) && gm->m_add_displaychk) ResumeInterstitial(gm);
}

void Popup_Manager::OnResumePauseChk() {
    GameManager* gm = GameManager::Instance();
    if (!gm) return;
    if (gm->freemovechk) {
        gm->ResumeAdsTimechk();
        gm->freemovechk = false;
        return;
    }
    if (gm->m_ratechk) {
        gm->ResumeAdsTimechk();
        gm->m_ratechk = false;
        return;
    }
    if (gm->GetGameState() != GAMESTATE::ThreeMatch) {
        if (AdvertsShown(gm) && gm->m_add_displaychk && popup_stack.empty()) ResumeInterstitial(gm);
        return;
    }
    const MatchManager* mm = MatchManager::Instance();
    const MatchState state = mm ? mm->m_MatchState : MatchState::Playing;
    const bool busy = (services.tutorialPlaying && services.tutorialPlaying()) || state == MatchState::BonusTime ||
                      state == MatchState::GameClear || state == MatchState::GameFail || !popup_stack.empty() ||
                      (gm->m_GameData && gm->m_GameData->GamePlayFirst);
    if (busy) return;
    popup_index = SlotPause;
    Popup_Push();
    gm->OnResumechk = true;
}

void Popup_Manager::AddFreePopSetting() {
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->m_GameData) return;
    const int shown = gm->m_fulladdisplaycnt;
    if (Frontier() >= AdvertFreeStage && !AdsRemoved(gm) && gm->m_addfreedisplaychk &&
        (shown == OfferAfterFirst || shown == OfferAfterSecond) && gm->m_GameData->AdsFreeDisplayCnt <= MaxOffersShown)
        addfree_popupchk = true;
}
