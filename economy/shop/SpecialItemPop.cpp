/*
 * Shows the one-time packages and pays them out. Bind makes one row component for each grid child
 * and Init fills the rows from the package table. BuyResult grants a package and then refreshes
 * the rows, while the static GrantPackage does the payment with no popup needed. Gold, boosters
 * and bought flags live in the shared save data, and each change is also written to the
 * preferences.
 */
#include "economy/shop/SpecialItemPop.h"

#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/shop/ShopCommon.h"
#include "economy/shop/Specialitem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/GameContinuePop.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

namespace {
constexpr int Boosters = 3;

// Position is the row number: row 2 is Packageitem3buychk. The order must match the key built in
// SetBought, and the length must match the limit of 8 used in both accessors.
bool GameData::*const Flags[] = {&GameData::Packageitem1buychk, &GameData::Packageitem2buychk,
                                  &GameData::Packageitem3buychk, &GameData::Packageitem4buychk,
                                  &GameData::Packageitem5buychk, &GameData::Packageitem6buychk,
                                  &GameData::Packageitem7buychk, &GameData::Packageitem8buychk};

GameData* Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}
}  // namespace

bool SpecialItemPop::Bought(int row) {
    const GameData* gd = Save();
    // Without save data, or for a row outside the flags, the answer is false.
    return gd && row >= 0 && row < 8 && gd->*Flags[row];
}

void SpecialItemPop::SetBought(int row) {
    GameData* gd = Save();
    if (!gd || row < 0 || row >= 8) return;
    gd->*Flags[row] = true;
    SecurityPlayerPrefs::SetBool("Packageitem" + std::to_string(row + 1) + "buychk", true);
}

void SpecialItemPop::Init() {
    TableDataManager& tables = *TableDataManager::Instance();
    if (tables.m_packageitem.empty()) tables.Load_PackageItem();
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(Rows); ++i) rows[i]->Init(static_cast<int>(i));
}

// Each call pays, whatever Bought says, so it must be called once per purchase. It loads the table
// itself because Init may not have run.
void SpecialItemPop::GrantPackage(int row) {
    GameData* gd = Save();
    TableDataManager& tables = *TableDataManager::Instance();
    if (tables.m_packageitem.empty()) tables.Load_PackageItem();
    if (!gd || row < 0 || row >= static_cast<int>(tables.m_packageitem.size())) return;
    const Packageitem& item = tables.m_packageitem[static_cast<size_t>(row)];
    SaturatingAddTo(gd->MyGold, item.glodcnt);
    SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
    if (WorldMapUI* map = WorldMapUI::instance) map->GoldRefresh();
    // The continue offer displays the gold too, so its label is refreshed when that popup exists.
    if (Popup_Manager* pm = Popup_Manager::INSTANCE)
        if (auto* offer = pm->SlotComponent<GameContinuePop>(GameContinuePop::Slot)) offer->nowGoldSetting();
    if (gd->MyItemCnt.size() < static_cast<size_t>(Boosters)) gd->MyItemCnt.resize(Boosters, 0);
    for (int i = 0; i < Boosters; ++i) {
        // The one count applies to every booster: an itemcnt of 3 adds 3 to each of the three,
        // stored as "MyItem0" to "MyItem2".
        SaturatingAddTo(gd->MyItemCnt[static_cast<size_t>(i)], item.itemcnt);
        SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(i), gd->MyItemCnt[static_cast<size_t>(i)]);
        // The booster counters on the stage screen are updated only while a stage is the current
        // screen.
        if (ShopCommon::InStage())
            if (UI_ThreeMatch* stage = UI_ThreeMatch::Instance) stage->CashItemUpdate(i);
    }
    // Only the popup's four packages are marked as bought; a later table row is paid without
    // setting a flag.
    if (row < Rows) SetBought(row);
}

void SpecialItemPop::BuyResult(int row) {
    // The grant has to come first, so that Init sets up the rows with the bought flag already in
    // place.
    GrantPackage(row);
    Init();
}

void SpecialItemPop::ExitClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->ComeBackGame();
}

void SpecialItemPop::Bind(platform::UIBinder& b) {
    m_Grid = b.Object("m_Grid");
    if (m_Grid)
        for (platform::Transform* child : m_Grid->transform()->Children()) {
            // The child's position in the grid becomes its package number, so reordering the
            // layout changes which package a row shows.
            platform::GameObject* row = child->gameObject();
            auto* item = row->AddComponent<Specialitem>();
            platform::UIBinder rowBinder(row, "UI/Popup_SpecialItem.json/" + row->name());
            item->Bind(rowBinder);
            b.Absorb(rowBinder);
            rows.push_back(item);
        }
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { ExitClick(); });
}
