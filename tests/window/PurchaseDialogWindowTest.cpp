#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "ShopOnTheMap.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/purchase/InAppPurchaser.h"
#include "economy/shop/ShopItem.h"
#include "economy/shop/ShopPop.h"
#include "platform/object/SceneManager.h"
#include "platform/render/Camera.h"
#include "platform/sdk/Store.h"
#include "platform/sdk/StorePurchaseDialog.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UIRoot.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Popup_Manager.h"

namespace {

using platform::Store;
using platform::StorePurchaseDialog;

class PurchaseDialogWindow : public ShopOnTheMap {
protected:
    void SetUp() override {
        ShopOnTheMap::SetUp();
        Store::Reset();  // the local store asks the player
    }
    void TearDown() override {
        GameStartWindow::TearDown();
        Store::Reset();
    }
    static int Gold() { return GameManager::Instance()->m_GameData->MyGold; }
    // A mouse click on a child of the open purchase panel, through the panel's camera.
    void ClickPanel(const char* name) {
        StorePurchaseDialog* dialog = StorePurchaseDialog::Current();
        ASSERT_NE(dialog, nullptr);
        platform::Transform* child = dialog->transform()->Find(std::string("DialogPanel/") + name);
        ASSERT_NE(child, nullptr) << name;
        const platform::Camera* eye = dialog->gameObject()->GetComponent<platform::Camera>();
        ASSERT_NE(eye, nullptr);
        const platform::Vector2 s = eye->WorldToScreen(child->position());
        ClickAt({static_cast<int>(std::lround(s.x)), static_cast<int>(std::lround(s.y))});
    }
    void ClickAt(SDL_Point p) {
        PushMouse(backend->window(), SDL_MOUSEBUTTONDOWN, p);
        Steps(1);
        PushMouse(backend->window(), SDL_MOUSEBUTTONUP, p);
        Steps(3);
    }
    // Starts the purchase of the shop's second gold pack; the panel opens over the shop.
    void AskForPack() {
        shop->rows[1]->BuyCoinClick();
        ASSERT_TRUE(StepUntil([] { return StorePurchaseDialog::Current() != nullptr; }, 10));
        Steps(5);
    }
    ShopPop* shop = nullptr;
};

// In a window the local store asks how each payment ends: cancelled and failed payments grant nothing, a
// waiting one is granted once it goes through, a bought one at once. Clicks beside the panel reach nothing below.
TEST_F(PurchaseDialogWindow, EveryEndOfAPaymentCanBeChosenInThePanel) {
    ASSERT_NO_FATAL_FAILURE(StartOnTheMap(1250));
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    shop = OpenShop();
    ASSERT_NE(shop, nullptr);

    AskForPack();
    StorePurchaseDialog* dialog = StorePurchaseDialog::Current();
    auto* product = dialog->transform()->Find("DialogPanel/ProductText")->gameObject()->GetComponent<platform::UILabel>();
    auto* price = dialog->transform()->Find("DialogPanel/PriceText")->gameObject()->GetComponent<platform::UILabel>();
    EXPECT_EQ(product->text(), "gold_10000");
    EXPECT_EQ(price->text(), "$9.99");
    if (std::getenv("TL_KEEP_SHOTS")) backend->SaveScreenshot("docs/purchase-dialog.png");
    EXPECT_TRUE(backend->SaveScreenshot((std::filesystem::path(TL_BINARY_DIR) / "purchase-dialog.png").string()));

    // A click on the shop's close button, beside the panel, stays on the dimmer.
    platform::Transform* close = shop->transform()->Find("CloseButton");
    ASSERT_NE(close, nullptr);
    const platform::Vector2 under =
        platform::UIRoot::Find(close->gameObject())->camera()->WorldToScreen(close->position());
    ClickAt({static_cast<int>(std::lround(under.x)), static_cast<int>(std::lround(under.y))});
    Steps(30);
    EXPECT_NE(StorePurchaseDialog::Current(), nullptr);
    EXPECT_TRUE(popups->IsOpen(ShopPop::Slot));

    ClickPanel("CancelButton");
    EXPECT_EQ(StorePurchaseDialog::Current(), nullptr);
    Steps(5);
    EXPECT_EQ(Gold(), 1250);

    AskForPack();
    ClickPanel("FailButton");
    Steps(5);
    EXPECT_EQ(Gold(), 1250);
    EXPECT_TRUE(Store::Unconfirmed().empty());

    AskForPack();
    ClickPanel("WaitButton");
    Steps(5);
    EXPECT_EQ(Gold(), 1250) << "not paid yet";
    Store::SettleDeferred();
    ASSERT_TRUE(StepUntil([] { return Gold() == 11250; }, 30));

    AskForPack();
    ClickPanel("BuyButton");
    ASSERT_TRUE(StepUntil([] { return Gold() == 21250; }, 30));
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyGold", 0), 21250);
    EXPECT_TRUE(Store::Unconfirmed().empty());
}

}  // namespace
