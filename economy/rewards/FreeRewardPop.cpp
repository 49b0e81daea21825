/*
 * Lists the free-reward table in a popup and marks the row whose index the save holds. Bind
 * gathers the grid's children into rows and notes each one's font size, and GridSetting then pairs
 * table rows with them by position. Bind has to come first, since GridSetting fills nothing while
 * rows is empty.
 */
#include "economy/rewards/FreeRewardPop.h"

#include <string>

#include "core/display/BoosterIcon.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/rewards/FreeRewarditem.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIScrollView.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/Popup_Manager.h"

void FreeRewardPop::Bind(platform::UIBinder& b) {
    m_scrollview = b.Get<platform::UIScrollView>("m_scrollview");
    m_Grid = b.Get<platform::UIGrid>("m_Grid");
    m_Current = b.Object("m_Current");
    // Both lists are cleared together because index i must mean the same row in each.
    rows.clear();
    rowFontSizes.clear();
    platform::UIGrid* grid = m_Grid.Get();
    if (grid) {
        // Rows are bound by their path from the popup, as their widgets share names.
        std::string gridPath;
        // Climbs from the grid to just below the popup, putting each name in front: a grid "G"
        // inside "P" gives "P/G".
        for (const platform::Transform* t = grid->transform(); t && t->gameObject() != gameObject(); t = t->parent())
            gridPath = t->gameObject()->name() + (gridPath.empty() ? "" : "/" + gridPath);
        for (platform::Transform* child : grid->transform()->Children()) {
            auto* item = child->gameObject()->AddComponent<FreeRewarditem>();
            item->Bind(b, gridPath + "/" + child->gameObject()->name());
            rows.emplace_back(item);
            const platform::UILabel* number = item->listindex.Get();
            // GridSetting enlarges the current row's number, so the size from the layout is kept
            // for restoring it. A row without a number still adds an entry, which keeps the
            // indexes aligned.
            rowFontSizes.push_back(number ? number->fontSize() : CurrentFontSize);
        }
    }
    if (auto* ok = b.Get<platform::UIButton>("OkButton")) ok->onClick.push_back([this] { OkClick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { OkClick(); });
}

void FreeRewardPop::GridSetting() {
    const TableDataManager* tables = TableDataManager::Instance();
    const std::vector<FreeReward>& list = tables->m_FreeRewardlist;
    const GameManager* gm = GameManager::Instance();
    // Without a save the index is -1, which equals no row, so no row is marked.
    const int current = gm && gm->m_GameData ? gm->m_GameData->FreeRewardnowindex : -1;
    if (list.size() > rows.size())
        platform::Log::Error("free-reward schedule: " + std::to_string(list.size()) + " rows for " +
                             std::to_string(rows.size()) + " places");
    // The rows sit where the grid puts them before the marker follows one.
    if (platform::UIGrid* grid = m_Grid.Get()) grid->Reposition();
    // Stops at the shorter of the two lists. Surplus table rows are only logged, and surplus
    // places keep what they showed.
    for (size_t i = 0; i < list.size() && i < rows.size(); ++i) {
        FreeRewarditem* item = rows[i].Get();
        if (!item) continue;
        const FreeReward& row = list[i];
        item->itemindex = static_cast<int>(i);
        // The mark and font size are reset on each refill, or the row that was current last time
        // would stay highlighted.
        if (platform::GameObject* mark = item->nowreward.Get()) mark->SetActive(false);
        platform::UILabel* number = item->listindex.Get();
        if (number) {
            number->SetText(std::to_string(i + 1));
            number->SetFontSize(rowFontSizes[i]);
        }
        if (static_cast<int>(i) == current) {
            if (platform::GameObject* mark = item->nowreward.Get()) mark->SetActive(true);
            if (number) number->SetFontSize(CurrentFontSize);
            if (platform::GameObject* marker = m_Current.Get()) {
                platform::Transform* t = marker->transform();
                // The row's height is copied in world space because marker and row may have
                // different parents. The drop is then taken off in local units, so a local y of
                // 240 becomes 230.
                t->SetPosition({t->position().x, item->transform()->position().y, 0});
                const platform::Vector3 p = t->localPosition();
                t->SetLocalPosition({p.x, p.y - CurrentDrop, p.z});
            }
        }
        if (platform::UISprite* sprite = item->rewarditem.Get()) {
            // Booster kinds count from 1 in the table and the icon lookup gets one less. Gold uses
            // the kind as it is, so kind 3 gives "gold_03". Other types leave the picture alone.
            if (row.type == 1) sprite->SetSpriteName(BoosterIcon(row.kind - 1));
            else if (row.type == 0) sprite->SetSpriteName("gold_0" + std::to_string(row.kind));
        }
        if (platform::UILabel* count = item->rewarditemcount.Get()) count->SetText(std::to_string(row.reward));
    }
}

void FreeRewardPop::showPopup() {
    GridSetting();
    Popup_Manager::PushSlot(Slot);
}

void FreeRewardPop::OkClick() {
    if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
}
