/*
 * Shared fixture for tests that need the shop over the world map. StartOnTheMap stores the
 * preferences, loads the scene and waits for the map and then the store; OpenShop relies on that
 * state and must come after it.
 */
#pragma once
#include <gtest/gtest.h>

#include "GameStartWindow.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/table/TableDataManager.h"
#include "economy/purchase/InAppPurchaser.h"
#include "economy/shop/ShopPop.h"
#include "platform/object/SceneManager.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

// A later launch in a window on the world map with `gold` gold and the local store ready; OpenShop opens the
// shop with the map's gold button.
class ShopOnTheMap : public GameStartWindow {
protected:
    void Steps(int n) { StepUntil([] { return false; }, n); }
    // A failed ASSERT leaves only this helper, so callers should wrap the call in
    // ASSERT_NO_FATAL_FAILURE to stop as well.
    void StartOnTheMap(int gold) {
        SecurityPlayerPrefs::SetInt("CurrenLanguage", static_cast<int>(TableDataManager::Language::EN));
        SecurityPlayerPrefs::SetBool("GamePalyFirst", false);
        SecurityPlayerPrefs::SetInt("CurrentStage", 4);
        SecurityPlayerPrefs::SetString("BestStartData", "3213");
        SecurityPlayerPrefs::SetInt("MyGold", gold);
        ASSERT_TRUE(platform::SceneManager::LoadScene("Threematch"));
        ASSERT_TRUE(StepUntil([] { return GameManager::Instance() && GameManager::Instance()->isInit; }, 3000));
        ASSERT_EQ(GameManager::Instance()->GetGameState(), GAMESTATE::WorldMap);
        ASSERT_TRUE(StepUntil([] { return InAppPurchaser::IsInitialized(); }, 60));
        Steps(20);
    }
    // Gives null if the shop is not open within 60 steps, so check the result before using it;
    // otherwise 30 more steps run before the popup is returned.
    ShopPop* OpenShop() {
        Popup_Manager* popups = Popup_Manager::INSTANCE;
        WorldMapUI::instance->goldplusclick();
        if (!StepUntil([popups] { return popups->IsOpen(ShopPop::Slot); }, 60)) return nullptr;
        Steps(30);
        return popups->SlotComponent<ShopPop>(ShopPop::Slot);
    }
};
