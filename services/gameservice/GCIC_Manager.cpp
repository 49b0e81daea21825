/*
 * Passes sign-in and reports on to the games service and borrows GPGS_Manager's list screens, so
 * the lists are drawn in one place. A sign-in result arrives in LoginCallBackGPGS, which records
 * it and opens the achievements if they were asked for. A saved-game request ends in a short
 * coroutine that shows an icon.
 */
#include "services/gameservice/GCIC_Manager.h"

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "platform/sdk/GamesService.h"
#include "platform/time/WaitFor.h"
#include "services/ServiceScreens.h"
#include "services/gameservice/GPGS_Manager.h"

bool GCIC_Manager::isLogin() const { return platform::GamesService::SignedIn(); }

void GCIC_Manager::LoginGC() {
    if (isLogin()) return;
    // The callback holds this, so the component has to exist until the result arrives.
    platform::GamesService::Login([this](bool result) { LoginCallBackGPGS(result); });
}

void GCIC_Manager::LoginCallBackGPGS(bool result) {
    // A failed result is dropped only if the service is signed out too; a sign-in completed some
    // other way is still recorded.
    if (!result && !isLogin()) return;
    ServiceScreens& screens = ServiceScreens::Get();
    if (GameData* save = screens.Save()) save->LoginChk = true;
    SecurityPlayerPrefs::SetInt(GPGS_Manager::LoginKey, 1);
    if (screens.AchievementsAsked()) ShowAchievementsUI();
}

void GCIC_Manager::ShowAchievementsUI() { GPGS_Manager::ShowAchievementsUI(); }
void GCIC_Manager::ShowLeaderboardUI() { GPGS_Manager::ShowLeaderboardUI(); }
void GCIC_Manager::ReportProgress(const std::string& id, float value) { platform::GamesService::ReportProgress(id, value); }
void GCIC_Manager::ReportScore(const std::string& id, long value) { platform::GamesService::ReportScore(id, value); }

void GCIC_Manager::OpenSavedGame(SaveGameType type, LoadingType loading) {
    (void)type;
    (void)loading;
    // Save and load look the same here, as neither argument is used.
    StartCoroutine(ShowSaveIcon());
}

platform::Routine GCIC_Manager::ShowSaveIcon() {
    // Decided once and kept across the wait: if a shop offer kept the icon from showing, the end
    // must not hide a loading screen that someone else put up.
    const bool shown = !ServiceScreens::Get().OverShopOffer();
    if (shown)
        ServiceScreens::Get().ShowLoading(LoadingType::Icon, {});
    co_await platform::WaitSeconds(SaveIconSeconds);
    // There is no cloud save here; the icon goes again.
    if (shown)
        ServiceScreens::Get().HideLoading();
}
