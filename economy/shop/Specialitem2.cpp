/*
 * Shows one row of the second package popup, with its booster count, price and bought state. Init
 * moves the popup's row number on to the later table rows and keeps the result, which then serves
 * the table, the price lookup and the bought flag alike. A click on the buy button plays a sound
 * and starts no purchase.
 */
#include "economy/shop/Specialitem2.h"

#include <string>

#include "core/table/TableDataManager.h"
#include "economy/purchase/InAppPurchaser.h"
#include "economy/shop/SpecialItemPop.h"
#include "economy/shop/SpecialItemPop2.h"
#include "economy/shop/Specialitem.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/StageFlowCommon.h"

void Specialitem2::Init(int i) {
    // The popup counts its rows from 0, so its row 3 becomes table row 7.
    tableindex = i + SpecialItemPop2::FirstRow;
    const auto& table = TableDataManager::Instance()->m_packageitem;
    // With a table too short for this row, the count and price labels are left as they were.
    if (tableindex < static_cast<int>(table.size())) {
        const Packageitem& item = table[static_cast<size_t>(tableindex)];
        if (itemsetcnt) itemsetcnt->SetText(std::to_string(item.itemcnt));
        if (price) price->SetText("$" + item.price);
    }
    if (oktxt) oktxt->SetTextNumber(Specialitem::OkText);
    if (closebutton) closebutton->SetTextNumber(Specialitem::ClosedText);
    // No store product stands behind these rows, so the table's price stays.
    if (InAppPurchaser* store = InAppPurchaser::Instance; store && price) {
        const std::string local =
            store->LocalePrice(static_cast<ProductKind>(static_cast<int>(ProductKind::package_1) + tableindex));
        // NullPrice means there is no local price, and the dollar price set above then remains.
        if (local != InAppPurchaser::NullPrice) price->SetText(local);
    }
    const bool bought = SpecialItemPop::Bought(tableindex);
    StageFlow::Show(closebg, bought);
    // The closed text and the pair of buy text and price exclude each other, so a redraw after a
    // grant flips all three.
    if (closebutton) closebutton->gameObject()->SetActive(bought);
    if (oktxt) oktxt->gameObject()->SetActive(!bought);
    if (price) price->gameObject()->SetActive(!bought);
}

void Specialitem2::SpecialbuyClick() { StageFlow::Sound("button_click"); }

void Specialitem2::Bind(platform::UIBinder& b) {
    itemsetcnt = b.Get<platform::UILabel>("itemsetcnt");
    oktxt = b.Get<platform::UILabel>("oktxt");
    price = b.Get<platform::UILabel>("price");
    closebutton = b.Get<platform::UILabel>("closebutton");
    closebg = b.Object("closebg");
    if (auto* buy = b.Get<platform::UIButton>("SpecialbuyButton")) buy->onClick.push_back([this] { SpecialbuyClick(); });
}
