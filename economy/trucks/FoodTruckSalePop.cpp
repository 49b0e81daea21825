/*
 * BuyClick gives only the click sound; the payout is in BuyResult, which takes the truck's grade
 * from GameManager and the gold from the price table. The car port, popup manager and world map
 * may be null, and their steps are then skipped, but the table manager must exist.
 */
#include "economy/trucks/FoodTruckSalePop.h"

#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "economy/trucks/CarPortManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/Popup_Manager.h"

void FoodTruckSalePop::Bind(platform::UIBinder& b) {
    if (auto* buy = b.Get<platform::UIButton>("BuyButton")) buy->onClick.push_back([this] { BuyClick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { BackButtonClick(); });
}

void FoodTruckSalePop::BuyClick() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("button_click", false, 1.f);
}

void FoodTruckSalePop::BuyResult() {
    CarPortManager* port = CarPortManager::Instance;
    const GameManager* gm = GameManager::Instance();
    if (port) {
        port->AddFoodTruck(gm ? gm->rewardTruckgrade : 0);
        if (port->SuperSaleIcon) port->SuperSaleIcon->SetActive(false);
    }
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop();
    TableDataManager& tables = *TableDataManager::Instance();
    // The prices are loaded on first need. The size test below needs at least 12 rows for row 11;
    // with fewer, no gold is paid.
    if (tables.m_buyprice.empty()) tables.Load_BuyGold();
    if (GoldRow < static_cast<int>(tables.m_buyprice.size()) && WorldMapUI::instance)
        WorldMapUI::instance->GoldSetting(tables.m_buyprice[GoldRow].buyprice);
}

// Closing depends on a Child_Pop on the same object; without one the call does nothing.
void FoodTruckSalePop::BackButtonClick() {
    if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
}
