#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "ShopOnTheMap.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "economy/purchase/InAppPurchaser.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/ShopPop.h"
#include "economy/shop/SpecialItemPop.h"
#include "economy/shop/Specialitem.h"
#include "core/table/TableDataManager.h"
#include "platform/object/SceneManager.h"
#include "platform/sdk/Store.h"
#include "platform/widgets/UILabel.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

namespace {

class ShopWindow : public ShopOnTheMap {
protected:
    void SetUp() override {
        ShopOnTheMap::SetUp();
        platform::Store::Reset();
        platform::Store::Config paid;  // every purchase is paid, without the local store's panel
        paid.outcome = platform::Store::Outcome::Succeed;
        platform::Store::Configure(paid);
    }
    void TearDown() override {
        GameStartWindow::TearDown();
        platform::Store::Reset();
    }
    void Shot(const char* name) {
        const std::string path = (std::filesystem::path(TL_BINARY_DIR) / name).string();
        EXPECT_TRUE(backend->SaveScreenshot(path));
    }
};

// A later launch on the map: the gold button opens the shop, a pack bought from the local store is counted up
// in the shop and on the map; the package popup shows its four rows.
TEST_F(ShopWindow, TheShopOpensOverTheMapAndAPackIsBought) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap(1250));
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    ShopPop* shop = OpenShop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->m_nowgold->text(), "1250");
    EXPECT_EQ(shop->rows[2]->paylabel->text(), "$24.99") << "the local store's price";
    Shot("shop.png");
    // Waiting for the next free gold: the countdown shows under the button's label.
    shop->freecointimedisplay("02:59:41");
    shop->freecointime->gameObject()->SetActive(true);
    shop->freecoin_cover->SetActive(true);
    Steps(2);
    Shot("shop_freegold_wait.png");
    shop->freecointime->gameObject()->SetActive(false);
    shop->freecoin_cover->SetActive(false);

    shop->rows[1]->BuyCoinClick();
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->m_GameData->MyGold == 11250; }, 30));
    ASSERT_TRUE(StepUntil([shop] { return shop->m_nowgold->text() == "11250"; }, 60));
    EXPECT_EQ(WorldMapUI::instance->MyGold->text(), "11250");
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 11250);
    Steps(5);
    EXPECT_FLOAT_EQ(shop->m_nowgold->fontSize(), ShopPop::GoldFontSize);
    Shot("shop_bought.png");

    shop->ExitClick();
    ASSERT_TRUE(StepUntil([popups] { return popups->OpenSlots.empty(); }, 120));
    popups->popup_index = SpecialItemPop::Slot;
    popups->Popup_Push();
    ASSERT_TRUE(StepUntil([popups] { return popups->IsOpen(SpecialItemPop::Slot); }, 60));
    Steps(30);
    // The first package bought here shows its closed state at once.
    SpecialItemPop* packages = popups->SlotComponent<SpecialItemPop>(SpecialItemPop::Slot);
    packages->rows[0]->SpecialbuyClick();
    ASSERT_TRUE(StepUntil([] { return GameManager::Instance()->m_GameData->Packageitem1buychk; }, 30));
    EXPECT_EQ(GameManager::Instance()->m_GameData->MyGold, 14250);
    EXPECT_TRUE(packages->rows[0]->closebg->activeSelf());
    Steps(10);
    Shot("packages.png");
}

}  // namespace
