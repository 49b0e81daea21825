/*
 * Drives the game-service popup: leaderboard, achievements, sign-out and closing. Bind connects
 * the buttons, and PopUpSetting draws the signed-in or signed-out view from the save's LoginChk.
 * The leaderboard and achievement actions open their screen when signed in and otherwise start a
 * login, leaving a flag on GameManager that says which one was asked for.
 */
#include "ui/gameservice/Game_Center.h"

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "services/gameservice/GPGS_Manager.h"
#include "ui/GameManager.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
GameData* Save() {
    // Looked up on each call, so callers must handle null while there is no game manager.
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
void OnClick(platform::UIBinder& b, const char* name, std::function<void()> f) {
    // Handlers are appended, so binding the same buttons twice would run each action twice per
    // click.
    if (auto* button = b.Get<platform::UIButton>(name)) button->onClick.push_back(std::move(f));
}
}  // namespace

Game_Center* Game_Center::Find() {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    return pm ? pm->SlotComponent<Game_Center>(Slot) : nullptr;
}

void Game_Center::Bind(platform::UIBinder& b) {
    signoutText = b.Get<platform::UILabel>("signoutText");
    leaderboardText = b.Get<platform::UILabel>("leaderboardText");
    archivementText = b.Get<platform::UILabel>("archivementText");
    Sign_in = b.Object("Sign_in");
    Sign_out = b.Object("Sign_out");
    logoutobj = b.Object("logoutobj");
    // The handlers capture this object, so it must live as long as the buttons can be clicked.
    for (const char* name : {"LeaderboardButton", "LeaderboardButton2"}) OnClick(b, name, [this] { GoToLeaderBoard(); });
    for (const char* name : {"AchievementButton", "AchievementButton2"}) OnClick(b, name, [this] { GotoAhievement(); });
    OnClick(b, "logoutobj", [this] { logout(); });
    OnClick(b, "CloseButton", [this] { BackButtonClick(); });
}

void Game_Center::Init() { PopUpSetting(); }

void Game_Center::PopUpSetting() {
    if (signoutText) signoutText->SetTextNumber(34);
    if (leaderboardText) leaderboardText->SetTextNumber(0);
    if (archivementText) archivementText->SetTextNumber(1);
    // No save counts as signed out.
    const bool signedIn = Save() && Save()->LoginChk;
    // Sign_in is the view for a player who is signed in, and Sign_out the one for a player who is
    // not.
    if (Sign_in) Sign_in->SetActive(signedIn);
    if (Sign_out) Sign_out->SetActive(!signedIn);
}

void Game_Center::GoToLeaderBoard() {
    // Both the saved flag and the service's own state must agree; if either says no, a login is
    // started.
    if (Save() && Save()->LoginChk && GPGS_Manager::isLoginCheck()) return GPGS_Manager::ShowLeaderboardUI();
    // Set before the login starts, so it is already in place whenever the login finishes.
    if (GameManager* gm = GameManager::Instance()) gm->m_LeadBoardloginchk = true;
    GPGS_Manager::LoginGPGS();
}

void Game_Center::GotoAhievement() {
    if (Save() && Save()->LoginChk && GPGS_Manager::isLoginCheck()) return GPGS_Manager::ShowAchievementsUI();
    if (GameManager* gm = GameManager::Instance()) gm->m_Achivementloginchk = true;
    GPGS_Manager::LoginGPGS();
}

void Game_Center::logout() {
    if (Sign_in) Sign_in->SetActive(false);
    if (Sign_out) Sign_out->SetActive(true);
    // Cleared before PopUpSetting runs, which reads it again and would otherwise bring back the
    // signed-in view.
    if (GameData* save = Save()) save->LoginChk = false;
    SecurityPlayerPrefs::SetInt(GPGS_Manager::LoginKey, 0);
    GPGS_Manager::LogoutGPGS();
    PopUpSetting();
}

void Game_Center::BackButtonClick() {
    // Parent_Pop closes the popup when this object has one; otherwise the popup manager is asked
    // directly.
    if (auto* closer = GetComponent<Parent_Pop>()) closer->MoveToBottom();
    else if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop(-1);
}
