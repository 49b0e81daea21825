#include "services/gameservice/GCIC_Manager.h"

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "platform/sdk/GamesService.h"
#include "platform/time/WaitFor.h"
#include "services/ServiceNotice.h"
#include "services/gameservice/GPGS_Manager.h"
#include "ui/GameManager.h"
#include "ui/flow/Loading.h"

bool GCIC_Manager::isLogin() const { return platform::GamesService::SignedIn(); }

void GCIC_Manager::LoginGC() {
    if (isLogin()) return;
    platform::GamesService::Login([this](bool result) { LoginCallBackGPGS(result); });
}

void GCIC_Manager::LoginCallBackGPGS(bool result) {
    if (!result && !isLogin()) return;
    GameManager* gm = GameManager::Instance();
    if (gm && gm->m_GameData) gm->m_GameData->LoginChk = true;
    SecurityPlayerPrefs::SetInt(GPGS_Manager::LoginKey, 1);
    if (gm && gm->m_Achivementloginchk) ShowAchievementsUI();
}

void GCIC_Manager::ShowAchievementsUI() { GPGS_Manager::ShowAchievementsUI(); }
void GCIC_Manager::ShowLeaderboardUI() { GPGS_Manager::ShowLeaderboardUI(); }
void GCIC_Manager::ReportProgress(const std::string& id, float value) { platform::GamesService::ReportProgress(id, value); }
void GCIC_Manager::ReportScore(const std::string& id, long value) { platform::GamesService::ReportScore(id, value); }

void GCIC_Manager::OpenSavedGame(SaveGameType type, LoadingType loading) {
    (void)type;
    (void)loading;
    StartCoroutine(ShowSaveIcon());
}

platform::Routine GCIC_Manager::ShowSaveIcon() {
    const bool shown = !ServiceNotice::OverShopOffer();
    if (shown)
        if (Loading* l = Loading::Instance()) l->SetShow(true, LoadingType::Icon);
    co_await platform::WaitSeconds(SaveIconSeconds);
    // There is no cloud save here; the icon goes again.
    if (shown)
        if (Loading* l = Loading::Instance()) l->Hide();
}
