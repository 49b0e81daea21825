/*
 * Sells the booster chosen by itemkind, which must be set before Init. Init limits the kind and
 * derives the texts, picture and price from it, and the later handlers rely on that limited value.
 * Gold and advert purchases both go through AddItems, which updates the save and the preferences
 * together, then close the popup and refresh the stage's booster display.
 */
#include "ui/popups/ItemBuyPop.h"

#include <algorithm>
#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/ads/AdManager.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "services/FirebaseManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/StageFlowCommon.h"

namespace {
enum Text : int { FirstName = 48, FirstInfo = 51 };
constexpr int ShopSlot = 2;
void Refresh(int kind) {
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) ui->CashItemUpdate(kind);
}
}  // namespace

void ItemBuyPop::Init() {
    // The kind indexes arrays and table rows below, so it is forced into 0 to 2 first.
    itemkind = std::clamp(itemkind, 0, Kinds - 1);
    for (int i = 0; i < Kinds; ++i) StageFlow::Show(itemeffectlist[static_cast<size_t>(i)], i == itemkind);
    // Names and descriptions are consecutive text numbers: kind 1 uses 48 + 1 = 49 for its name
    // and 51 + 1 = 52 for its description.
    if (itemname) itemname->SetTextNumber(FirstName + itemkind);
    if (iteminfo) iteminfo->SetTextNumber(FirstInfo + itemkind);
    TableDataManager& tables = *TableDataManager::Instance();
    if (tables.m_buyprice.empty()) tables.Load_BuyGold();
    // Kind 2 reads row 4 + 2 = 6; if the table is shorter, the price is 0.
    const size_t row = static_cast<size_t>(PriceRow + itemkind);
    itemprice = row < tables.m_buyprice.size() ? tables.m_buyprice[row].buyprice : 0;
    if (itempricelabel) itempricelabel->SetText(std::to_string(itemprice));
}

void ItemBuyPop::AddItems(int count) {
    GameData* gd = StageFlow::Save();
    if (!gd) return;
    // The saved list may be shorter than the booster kinds. Kind 2 on an empty list grows it to
    // three zero entries, which makes the reference below valid.
    if (gd->MyItemCnt.size() <= static_cast<size_t>(itemkind)) gd->MyItemCnt.resize(static_cast<size_t>(itemkind) + 1, 0);
    int& owned = gd->MyItemCnt[static_cast<size_t>(itemkind)];
    SaturatingAddTo(owned, count);
    SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(itemkind), owned);
}

void ItemBuyPop::itembuy() {
    GameData* gd = StageFlow::Save();
    // A missing save takes the same path as too little gold: the shop opens and nothing is
    // charged. This popup is not closed here.
    if (!gd || gd->MyGold < itemprice) {
        StageFlow::Open(ShopSlot);
    } else {
        StageFlow::Sound("buy");
        gd->MyGold -= itemprice;
        SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
        AddItems(GoldItemCount);
        if (Child_Pop* closer = StageFlow::ChildOf(this)) closer->MoveToTop();
    }
    // Runs after both outcomes, though the count has changed only after a purchase.
    Refresh(itemkind);
}

void ItemBuyPop::OnClickAdReward() {
    if (!AdManager::Instance) return;
    AdManager::Instance->Ad_Show(
        [this](bool granted) {
            // A refused or broken-off advert gives nothing and leaves the popup open, so gold can
            // still be used.
            if (!granted) return;
            StageFlow::Sound("buy");
            AddItems(add_AD_item_count);
            if (Child_Pop* closer = StageFlow::ChildOf(this)) closer->MoveToTop();
            Refresh(itemkind);
            FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "BuyItemAD", -1);
        },
        nullptr, AdManager::AdvertPoints);
}

void ItemBuyPop::BackButtonClick() {
    if (Child_Pop* closer = StageFlow::ChildOf(this)) closer->MoveToTop();
}

void ItemBuyPop::Bind(platform::UIBinder& b) {
    itemname = b.Get<platform::UILabel>("itemname");
    iteminfo = b.Get<platform::UILabel>("iteminfo");
    itempricelabel = b.Get<platform::UILabel>("itempricelabel");
    for (int i = 0; i < Kinds; ++i) itemeffectlist[static_cast<size_t>(i)] = b.Object("itemeffectlist_" + std::to_string(i));
    if (auto* buy = b.Get<platform::UIButton>("BuyButton")) buy->onClick.push_back([this] { itembuy(); });
    if (auto* ad = b.Get<platform::UIButton>("AdButton")) ad->onClick.push_back([this] { OnClickAdReward(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { BackButtonClick(); });
}
