/*
 * Passes the online services' requests on to the screens and the game manager, looking up the
 * singletons it needs again on every call, so screens may come and go between calls. Questions
 * asked while their singleton is missing get false or null. The object holds no state of its own:
 * the save, the request flags and the cheat flag live in GameManager. Replacing the save is the
 * one call with follow-up work, since the banner and both map screens have to match the new data.
 */
#include "ui/GameServiceScreens.h"

#include <chrono>
#include <memory>
#include <utility>

#include "core/save/GameData.h"
#include "economy/ads/AdManager.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/flow/Loading.h"
#include "ui/flow/UI_WorldMap.h"
#include "ui/gameservice/Game_Center.h"
#include "ui/gameservice/GamesServiceList.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"

void GameServiceScreens::Install() {
    // Static storage keeps the object alive after Install returns, so the pointer handed over
    // stays valid; a repeated call hands over the same object.
    static GameServiceScreens screens;
    ServiceScreens::Install(&screens);
}

void GameServiceScreens::ShowLoading(LoadingType type, const std::string& text) {
    if (Loading* loading = Loading::Instance()) loading->SetShow(true, type, text);
}

void GameServiceScreens::HideLoading() {
    if (Loading* loading = Loading::Instance()) loading->Hide();
}

void GameServiceScreens::ShowNotice(const std::string& text) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    auto* notice = pm ? pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice) : nullptr;
    if (!notice) return;
    // The text is set before the slot is pushed, so the popup opens with its new content.
    notice->notice_setting(text, nullptr, nullptr);
    Popup_Manager::PushSlot(Popup_Manager::SlotNotice);
}

bool GameServiceScreens::OverShopOffer() const {
    const int index = Popup_Manager::INSTANCE ? Popup_Manager::INSTANCE->popup_index : 0;
    return index == 2 || index == 35 || index == 7;
}

void GameServiceScreens::ShowGamesServiceList(const std::string& title, const std::vector<std::string>& lines) {
    GamesServiceList::Show(title, lines);
}

void GameServiceScreens::RefreshGamesServicePopup() {
    if (Game_Center* popup = Game_Center::Find()) popup->PopUpSetting();
}

bool GameServiceScreens::AchievementsAsked() const {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->m_Achivementloginchk;
}

bool GameServiceScreens::LeaderboardAsked() const {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->m_LeadBoardloginchk;
}

void GameServiceScreens::ForgetListRequests() {
    if (GameManager* gm = GameManager::Instance()) gm->m_Achivementloginchk = gm->m_LeadBoardloginchk = false;
}

void GameServiceScreens::ResumePauseCheck() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->OnResumePauseChk();
}

bool GameServiceScreens::HasGame() const { return GameManager::Instance() != nullptr; }

GameData* GameServiceScreens::Save() {
    GameManager* gm = GameManager::Instance();
    // The game manager keeps ownership. ReplaceSave destroys this object, so a pointer obtained
    // earlier must not be used after it.
    return gm ? gm->m_GameData.get() : nullptr;
}

bool GameServiceScreens::CheatMode() const {
    const GameManager* gm = GameManager::Instance();
    return gm && gm->isCheatModeOn;
}

bool GameServiceScreens::ReplaceSave(GameData restored, bool applySettings) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return false;
    // The new model goes in first because the steps below read it: Init takes the map position
    // from it, and the banner test its AdsFreeChk. The old model is destroyed here.
    gm->m_GameData = std::make_unique<GameData>(std::move(restored));
    gm->m_GameData->SaveData_PlayerPrefs();
    if (applySettings) gm->GameSetting();
    if (gm->m_GameData->AdsFreeChk) AdManager::DestroyBanner();
    if (StageItemManager* map = StageItemManager::Instance) map->Init();
    if (UI_WorldMap* worldMap = UI_WorldMap::Instance()) worldMap->MyDataSetting();
    return true;
}

double GameServiceScreens::NetworkSeconds() const {
    return std::chrono::duration<double>(GameManager::GetNetworkTime().time_since_epoch()).count();
}
