/*
 * Carries out service requests on the game's screens: a notice popup, a check for open shop offers
 * and the swap of the save model. Each copes with a missing manager by doing nothing or answering
 * false.
 */
#include "services/ServiceNotice.h"

#include <memory>
#include <utility>

#include "core/save/GameData.h"
#include "economy/ads/AdManager.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/flow/UI_WorldMap.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"

void ServiceNotice::Show(const std::string& text) {
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    auto* notice = pm ? pm->SlotComponent<NoticePop>(Popup_Manager::SlotNotice) : nullptr;
    if (!notice) return;
    notice->notice_setting(text, nullptr, nullptr);
    Popup_Manager::PushSlot(Popup_Manager::SlotNotice);
}

bool ServiceNotice::OverShopOffer() {
    const int index = Popup_Manager::INSTANCE ? Popup_Manager::INSTANCE->popup_index : 0;
    return index == 2 || index == 35 || index == 7;
}

bool ServiceNotice::ReplaceSave(GameData restored, bool applySettings) {
    GameManager* gm = GameManager::Instance();
    if (!gm) return false;
    // The old model is destroyed here, so pointers to it taken earlier must not be used
    // afterwards. The steps below read the new model, which is why the swap comes first.
    gm->m_GameData = std::make_unique<GameData>(std::move(restored));
    gm->m_GameData->SaveData_PlayerPrefs();
    if (applySettings) gm->GameSetting();
    if (gm->m_GameData->AdsFreeChk) AdManager::DestroyBanner();
    if (StageItemManager* map = StageItemManager::Instance) map->Init();
    if (UI_WorldMap* worldMap = UI_WorldMap::Instance()) worldMap->MyDataSetting();
    return true;
}
