/*
 * Runs a popup of four package rows and pays out a package once it is granted. Bind turns each
 * child of the grid into a Specialitem2, and Init then numbers those rows in child order, so Bind
 * has to come first. BuyResult adds the boosters to the save and the prefs, marks the row as
 * bought and runs Init again to redraw.
 */
#include "economy/shop/SpecialItemPop2.h"

#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/shop/ShopCommon.h"
#include "economy/shop/SpecialItemPop.h"
#include "economy/shop/Specialitem2.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/UI_ThreeMatch.h"
#include "ui/popups/Parent_Pop.h"

namespace {
constexpr int Boosters = 3;
constexpr int EveryBoosterRow = 7;
}  // namespace

void SpecialItemPop2::Init() {
    TableDataManager& tables = *TableDataManager::Instance();
    if (tables.m_packageitem.empty()) tables.Load_PackageItem();
    if (titletxt) titletxt->SetTextNumber(TitleText);
    // Grid children beyond the fourth are bound but get no package, so the child order decides
    // which table row is shown where.
    for (size_t i = 0; i < rows.size() && i < static_cast<size_t>(Rows); ++i) rows[i]->Init(static_cast<int>(i));
}

void SpecialItemPop2::BuyResult(int row) {
    GameManager* gm = GameManager::Instance();
    const auto& table = TableDataManager::Instance()->m_packageitem;
    // The last check matters with a short table: a row from 4 to 7 can still lie past its end.
    if (!gm || !gm->m_GameData || row < FirstRow || row > EveryBoosterRow || row >= static_cast<int>(table.size())) return;
    GameData& gd = *gm->m_GameData;
    if (gd.MyItemCnt.size() < static_cast<size_t>(Boosters)) gd.MyItemCnt.resize(Boosters, 0);
    const int count = table[static_cast<size_t>(row)].itemcnt;
    for (int i = 0; i < Boosters; ++i) {
        // Rows 4, 5 and 6 each pay one booster, 0, 1 and 2; row 7 pays the same count of all
        // three.
        if (row != EveryBoosterRow && i != row - FirstRow) continue;
        SaturatingAddTo(gd.MyItemCnt[static_cast<size_t>(i)], count);
        SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(i), gd.MyItemCnt[static_cast<size_t>(i)]);
    }
    SpecialItemPop::SetBought(row);
    if (ShopCommon::InStage())
        if (UI_ThreeMatch* stage = UI_ThreeMatch::Instance)
            for (int i = 0; i < Boosters; ++i) stage->CashItemUpdate(i);
    // Comes after SetBought, because the rows read the bought flag while they redraw.
    Init();
}

void SpecialItemPop2::ExitClick() {
    if (auto* closer = GetComponent<Parent_Pop>()) closer->ComeBackGame();
}

void SpecialItemPop2::Bind(platform::UIBinder& b) {
    m_Grid = b.Object("m_Grid");
    titletxt = b.Get<platform::UILabel>("titletxt");
    if (m_Grid)
        for (platform::Transform* child : m_Grid->transform()->Children()) {
            platform::GameObject* row = child->gameObject();
            auto* item = row->AddComponent<Specialitem2>();
            platform::UIBinder rowBinder(row, "UI/Popup_SpecialItem2.json/" + row->name());
            item->Bind(rowBinder);
            b.Absorb(rowBinder);
            rows.push_back(item);
        }
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { ExitClick(); });
}
