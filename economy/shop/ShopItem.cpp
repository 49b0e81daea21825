/*
 * Fills one gold row of the shop and starts its purchase. Bind finds the widgets and hooks up the
 * button, then Init stores the row index and sets badges, amounts and price. A click reads that
 * stored index later, so the same number selects the table row, the badges and the store product.
 */
#include "economy/shop/ShopItem.h"

#include <string>

#include "core/table/TableDataManager.h"
#include "economy/purchase/InAppPurchaser.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/StageFlowCommon.h"

// Badges and the sale block depend only on the arguments, so they are set before the table check.
// An index outside the table returns there and leaves the amount and price texts as they were.
void ShopItem::Init(int index, bool hot) {
    itemindex = index;
    StageFlow::Show(shopsale, hot);
    if (saleprecent) saleprecent->gameObject()->SetActive(hot);
    if (goldlabel) goldlabel->gameObject()->SetActive(!hot);
    const bool japanese = TableDataManager::currentLanguage == TableDataManager::Language::JA;
    if (bestvalue) bestvalue->SetSpriteName(japanese ? BestValueSpriteJa : BestValueSprite);
    if (bestvalue) bestvalue->gameObject()->SetActive(index == BestValueRow);
    StageFlow::Show(mostpopular, index == MostPopularRow);

    const auto& rows = TableDataManager::m_ShopList;
    if (index < 0 || index >= static_cast<int>(rows.size())) return;
    const ShopList& row = rows[static_cast<size_t>(index)];
    if (hot) {
        if (beforesalegold) beforesalegold->SetText(std::to_string(row.gold));
        if (salegold) salegold->SetText(std::to_string(row.salegold));
        // The division needs a positive base amount and drops the fraction: 300 gold raised to 400
        // gives 100 * 100 / 300, shown as "+33%".
        if (saleprecenttxt && row.gold > 0)
            saleprecenttxt->SetText("+" + std::to_string((row.salegold - row.gold) * 100 / row.gold) + "%");
    } else if (goldlabel) {
        goldlabel->SetText(std::to_string(row.gold));
    }
    // The table price goes in first, so the row still has a price when there is no store or it
    // answers NullPrice; a store price then replaces it.
    PaySetting(row.price);
    if (InAppPurchaser* store = InAppPurchaser::Instance; store && index < GoldPacks) {
        // Index 3 becomes gold_1 + 3, so the gold kinds must stay consecutive in ProductKind and
        // in the order of the table rows.
        const std::string price = store->LocalePrice(static_cast<ProductKind>(static_cast<int>(ProductKind::gold_1) + index));
        if (price != InAppPurchaser::NullPrice) PaySetting(price);
    }
}

void ShopItem::PaySetting(const std::string& text) {
    if (paylabel) paylabel->SetText(text);
}

void ShopItem::GoldSpriteSetting(const std::string& name) {
    if (goldicon) goldicon->SetSpriteName(name);
}

void ShopItem::BuyCoinClick() {
    StageFlow::Sound("button_click");
    // Keeps the cast below within the six gold kinds; the click sound has already played by then.
    if (itemindex < 0 || itemindex >= GoldPacks) return;
    if (InAppPurchaser* store = InAppPurchaser::Instance)
        store->BuyProduct(static_cast<ProductKind>(static_cast<int>(ProductKind::gold_1) + itemindex));
}

bool ShopItem::Bind(platform::UIBinder& b) {
    paylabel = b.Get<platform::UILabel>("paylabel");
    goldlabel = b.Get<platform::UILabel>("goldlabel");
    salegold = b.Get<platform::UILabel>("salegold");
    beforesalegold = b.Get<platform::UILabel>("beforesalegold");
    goldicon = b.Get<platform::UISprite>("goldicon");
    saleprecent = b.Get<platform::UISprite>("saleprecent");
    saleprecenttxt = b.Get<platform::UILabel>("saleprecenttxt");
    bestvalue = b.Get<platform::UISprite>("bestvalue");
    shopsale = b.Object("shopsale");
    mostpopular = b.Object("mostpopular");
    restroe = b.Object("restroe");
    m_button = b.Object("m_button");
    if (auto* button = b.Get<platform::UIButton>("m_button")) button->onClick.push_back([this] { BuyCoinClick(); });
    return b.ok();
}
