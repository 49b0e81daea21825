/*
 * Connects a shop row's widgets, shows its price and starts the free_ads purchase from its button.
 */
#include "economy/purchase/Restore.h"

#include "economy/purchase/InAppPurchaser.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/popups/StageFlowCommon.h"

void Restore::PaySetting(const std::string& text) {
    if (pricetxt) pricetxt->SetText(text);
}

void Restore::BuyClick() {
    StageFlow::Sound("button_click");
    // Init has to set the row first: with the default index 0, a click plays the sound and buys
    // nothing.
    if (itemindex != AdFreeRow) return;
    if (InAppPurchaser* store = InAppPurchaser::Instance) store->BuyProduct(ProductKind::free_ads);
}

bool Restore::Bind(platform::UIBinder& b) {
    m_restorebg = b.Object("m_restorebg");
    pricetxt = b.Get<platform::UILabel>("pricetxt");
    if (auto* button = b.Get<platform::UIButton>("restorebutton")) button->onClick.push_back([this] { BuyClick(); });
    return b.ok();
}
