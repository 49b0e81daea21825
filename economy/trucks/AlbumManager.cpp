/*
 * Builds the album's entries from the truck table and keeps the list, the selection and the scene
 * objects in step. Each entry's button leads to Select, and Sell, ClearAll and RemoveRandom all
 * delete through Remove.
 */
#include "economy/trucks/AlbumManager.h"

#include <algorithm>

#include "core/table/TableDataManager.h"
#include "economy/trucks/AlbumTruck.h"
#include "economy/trucks/SelectTrunkInfo.h"
#include "platform/input/Input.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/random/Random.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UIGrid.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UIScrollView.h"

void AlbumManager::Fill() {
    if (filled || !grid) return;
    // Set before the loop, so a layout that fails to load ends the filling for good: entries built
    // so far stay and no later call tries again.
    filled = true;
    const auto& rows = TableDataManager::Instance()->m_Foodtruck;
    for (const FoodTruckinfo& row : rows) {
        const platform::UILayout::Result built = platform::UILayout::Load(AlbumTruck::LayoutName, grid->gameObject()->transform());
        if (!built) {
            platform::Log::Error(built.error);
            return;
        }
        auto* entry = built.root->AddComponent<AlbumTruck>();
        // Bind has to come before setinfo, which writes through the pointers Bind finds.
        entry->Bind();
        entry->setinfo(row.grade);
        if (auto* button = built.root->GetComponent<platform::UIButton>())
            button->onClick.push_back([this, entry] { Select(entry); });
        entries.push_back(entry);
    }
    grid->Reposition();
    if (scroll) scroll->ResetPosition();
}

void AlbumManager::Select(AlbumTruck* entry) {
    selected = entry;
    if (select) select->gameObject()->SetActive(true);
}

void AlbumManager::CloseSelect() {
    if (select) select->gameObject()->SetActive(false);
}

void AlbumManager::Remove(AlbumTruck* entry) {
    const auto it = std::find(entries.begin(), entries.end(), entry);
    // An entry that is not in the list is left alone, so it is not destroyed a second time.
    if (it == entries.end()) return;
    entries.erase(it);
    platform::Destroy(entry->gameObject());
    // Clears the selection so that a later Sell cannot reach the destroyed entry.
    if (selected == entry) selected = nullptr;
    if (grid) grid->SetDirty();
}

void AlbumManager::Sell() {
    if (selected) Remove(selected);
    CloseSelect();
}

void AlbumManager::GotoCarPort() {
    if (carport) carport->SetActive(true);
    if (albumObject) albumObject->SetActive(false);
}

void AlbumManager::ClearAll() {
    while (!entries.empty()) Remove(entries.back());
}

void AlbumManager::RemoveRandom() {
    if (entries.empty()) return;
    // The index must stay below the size, so this relies on Range leaving out its upper bound.
    Remove(entries[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(entries.size())))]);
}

void AlbumManager::Update() {
    // With both keys in one frame, C empties the list first and R then finds nothing to remove.
    if (platform::Input::KeyDown('c')) ClearAll();
    if (platform::Input::KeyDown('r')) RemoveRandom();
}
