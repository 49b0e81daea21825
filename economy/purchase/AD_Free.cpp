/*
 * Shows the store's price on the buy button, starts the purchase on a click and closes the popup
 * on exit. Init and BuyClick work through InAppPurchaser and do nothing for the store while it is
 * absent. Bind has to fill btn_label before Init can show a price.
 */
#include "economy/purchase/AD_Free.h"

#include <string>

#include "economy/purchase/InAppPurchaser.h"
#include "economy/shop/ShopCommon.h"
#include "engine/MatchManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/StageFlowCommon.h"

void AD_Free::Init() {
    const InAppPurchaser* store = InAppPurchaser::Instance;
    if (!store || !btn_label) return;
    const std::string price = store->LocalePrice(ProductKind::free_ads);
    // Without a price from the store, the label keeps the text it already has.
    if (price != InAppPurchaser::NullPrice) btn_label->SetText(price);
}

void AD_Free::BuyClick() {
    StageFlow::Sound("button_click");
    if (InAppPurchaser* store = InAppPurchaser::Instance) store->BuyProduct(ProductKind::free_ads);
}

void AD_Free::ExitClick() {
    if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
    const StageItemManager* map = StageItemManager::Instance;
    const GameManager* gm = GameManager::Instance();
    const bool leaving = (map && map->playExitchk) || (gm && gm->playquitchk);
    // Either flag is enough, but EndGame also needs ShopCommon to report a stage; otherwise
    // leaving the offer just closes it.
    if (leaving && ShopCommon::InStage())
        if (MatchManager* mm = MatchManager::Instance()) mm->EndGame();
}

void AD_Free::Bind(platform::UIBinder& b) {
    btn_label = b.Get<platform::UILabel>("btn_label");
    if (auto* buy = b.Get<platform::UIButton>("BuyButton")) buy->onClick.push_back([this] { BuyClick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { ExitClick(); });
}
