/*
 * Opens popups from the menu buttons, with Touchable as the gate that each handler passes first.
 * OnEnable sets the button faces and shows more_icon only in Korean.
 */
#include "ui/menu/MenuManager.h"

#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr int GameCenterSlot = 10;
// The games-service button face.
constexpr const char* GameCenterIcon = "UI_Icon_Trophy";
}  // namespace

void MenuManager::OnEnable() {
    for (platform::UISprite* s : {stage_mode_gamecenter_btn, select_mode_gamecenter_btn})
        if (s) s->SetSpriteName(GameCenterIcon);
    if (more_icon) more_icon->SetActive(TableDataManager::currentLanguage == TableDataManager::Language::KO);
}

// Not a plain test: a true result also asks for the click sound, so call it once per tap. A
// missing GameManager does not block touches.
bool MenuManager::Touchable() const {
    GameManager* gm = GameManager::Instance();
    if (gm && !gm->m_isTouch) return false;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("button_click");
    return true;
}

void MenuManager::moveToGameCenter() {
    if (!Touchable()) return;
    GameManager* gm = GameManager::Instance();
    // The slot opens only when the save data says the player is logged in; otherwise the sign-in
    // hook runs.
    if (gm && gm->m_GameData && gm->m_GameData->LoginChk) Popup_Manager::PushSlot(GameCenterSlot);
    else if (loginGamesService) loginGamesService();
}
void MenuManager::moveToShop() {
    if (Touchable()) Popup_Manager::PushSlot(Popup_Manager::SlotShop);
}
void MenuManager::moveToOption() {
    if (Touchable()) Popup_Manager::PushSlot(Popup_Manager::SlotOption);
}
void MenuManager::moveToMode() { Touchable(); }
