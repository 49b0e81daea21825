/*
 * Fills one package row from the table and the store, and starts its purchase. Init must run
 * before a click counts for the right package, since it keeps the row number that SpecialbuyClick
 * turns into a product. The bought flag kept by SpecialItemPop switches the row between its price
 * and its closed cover, and also stops a second purchase.
 */
#include "economy/shop/Specialitem.h"

#include <string>

#include "core/table/TableDataManager.h"
#include "economy/purchase/InAppPurchaser.h"
#include "economy/shop/SpecialItemPop.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/StageFlowCommon.h"

void Specialitem::Init(int row) {
    itemindex = row;
    const auto& table = TableDataManager::Instance()->m_packageitem;
    // For a row outside the table the labels keep their earlier text, while the sprites and the
    // bought look below are still set.
    if (row >= 0 && row < static_cast<int>(table.size())) {
        const Packageitem& item = table[static_cast<size_t>(row)];
        if (goldcnt) goldcnt->SetText(std::to_string(item.glodcnt));
        if (itemsetcnt) itemsetcnt->SetText("Set x " + std::to_string(item.itemcnt));
        if (price) price->SetText("$" + item.price);
    }
    if (oktxt) oktxt->SetTextNumber(OkText);
    if (closebutton) closebutton->SetTextNumber(ClosedText);
    if (InAppPurchaser* store = InAppPurchaser::Instance; store && price) {
        // Row 0 is package_1 and row 3 is three products further, so the package kinds must stay
        // consecutive and in table order.
        const std::string local = store->LocalePrice(static_cast<ProductKind>(static_cast<int>(ProductKind::package_1) + row));
        // The store's local price replaces the table's dollar price, which stays as the fallback
        // when the store has none.
        if (local != InAppPurchaser::NullPrice) price->SetText(local);
    }
    if (specialkind) specialkind->SetSpriteName(KindSprite + std::to_string(row + 1));
    // The two sprite numbers start at different places: row 0 shows ui_store_step1 with gold_03.
    if (goldcoin) goldcoin->SetSpriteName(CoinSprite + std::to_string(row + 3));
    const bool bought = SpecialItemPop::Bought(row);
    StageFlow::Show(closebg, bought);
    if (closebutton) closebutton->gameObject()->SetActive(bought);
    if (oktxt) oktxt->gameObject()->SetActive(!bought);
    if (price) price->gameObject()->SetActive(!bought);
}

void Specialitem::SpecialbuyClick() {
    StageFlow::Sound("button_click");
    // The click sound has already played here, so a bought row still answers a tap but orders
    // nothing.
    if (itemindex < 0 || itemindex >= SpecialItemPop::Rows || SpecialItemPop::Bought(itemindex)) return;
    if (InAppPurchaser* store = InAppPurchaser::Instance)
        store->BuyProduct(static_cast<ProductKind>(static_cast<int>(ProductKind::package_1) + itemindex));
}

void Specialitem::Bind(platform::UIBinder& b) {
    goldcnt = b.Get<platform::UILabel>("goldcnt");
    itemsetcnt = b.Get<platform::UILabel>("itemsetcnt");
    oktxt = b.Get<platform::UILabel>("oktxt");
    price = b.Get<platform::UILabel>("price");
    closebutton = b.Get<platform::UILabel>("closebutton");
    closebg = b.Object("closebg");
    specialkind = b.Get<platform::UISprite>("specialkind");
    goldcoin = b.Get<platform::UISprite>("goldcoin");
    if (auto* buy = b.Get<platform::UIButton>("SpecialbuyButton")) buy->onClick.push_back([this] { SpecialbuyClick(); });
}
