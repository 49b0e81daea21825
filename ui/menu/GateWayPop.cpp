/*
 * Sells passage through a gate for gold. Init looks up the price and fills the labels; UnlockClick
 * either sends the player to the shop or takes the gold, raises a flag on GameManager and closes
 * the popup. Gold and stars are read from the GameData that GameManager holds, so the labels are
 * snapshots and must be written again after a change.
 */
#include "ui/menu/GateWayPop.h"

#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "core/table/TableDataManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
// Null while there is no GameManager or it has no data, so callers test it before use.
GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
}  // namespace

void GateWayPop::Init() {
    constexpr int Title = 11, Info1 = 12, Info2 = 13, Button = 14;
    if (title) title->SetTextNumber(Title);
    if (info1) info1->SetTextNumber(Info1);
    if (info2) info2->SetTextNumber(Info2);
    if (btn) btn->SetTextNumber(Button);
    unlockgold = 0;
    TableDataManager* tables = TableDataManager::Instance();
    // The price table is loaded on first need; the row whose index is PriceRow sets the price, and
    // unlockgold stays 0 if none matches.
    if (tables->m_buyprice.empty()) tables->Load_BuyGold();
    for (const BuyPrice& row : tables->m_buyprice)
        if (row.index == PriceRow) unlockgold = row.buyprice;
    if (needgold) needgold->SetText(std::to_string(unlockgold));
    MyGoldSetting();
    NeedStar();
}

void GateWayPop::MyGoldSetting() {
    if (mygold) mygold->SetText(std::to_string(Save() ? Save()->MyGold : 0));
}

void GateWayPop::NeedStar() {
    const StageItemManager* map = StageItemManager::Instance;
    // Shows the stars still missing: a need of 40 with 33 owned gives 7.
    const int need = (map ? map->NeedStar : 0) - (Save() ? Save()->MyStar : 0);
    if (NeedStar_label) NeedStar_label->SetText(std::to_string(need));
}

void GateWayPop::UnlockClick() {
    GameData* gd = Save();
    if (!gd) return;
    // Gold equal to the price is enough: 500 against 500 buys and leaves 0.
    if (gd->MyGold < unlockgold) {
        Popup_Manager::PushSlot(Popup_Manager::SlotShop);
        return;
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("buy");
    gd->MyGold -= unlockgold;
    SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
    MyGoldSetting();
    if (Popup_Manager::services.goldRefresh) Popup_Manager::services.goldRefresh();
    // The flag is raised before closing, so it is already set when the popup starts to leave.
    GameManager::Instance()->unclokgoldchk = true;
    BackButtonClick();
}

void GateWayPop::BackButtonClick() {
    if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
}

void GateWayPop::Bind(platform::UIBinder& b) {
    title = b.Get<platform::UILabel>("title");
    info1 = b.Get<platform::UILabel>("info1");
    info2 = b.Get<platform::UILabel>("info2");
    btn = b.Get<platform::UILabel>("btn");
    NeedStar_label = b.Get<platform::UILabel>("NeedStar_label");
    mygold = b.Get<platform::UILabel>("mygold");
    needgold = b.Get<platform::UILabel>("needgold");
    if (auto* unlock = b.Get<platform::UIButton>("UnlockButton")) unlock->onClick.push_back([this] { UnlockClick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { BackButtonClick(); });
}
