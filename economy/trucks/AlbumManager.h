#pragma once
#include <vector>

#include "platform/object/Component.h"

namespace platform {
class GameObject;
class UIGrid;
class UIScrollView;
}  // namespace platform
class AlbumTruck;
class SelectTrunkInfo;

// The album's grid: when it first runs, one entry per row of the truck table. Selecting an entry shows the
// selected-truck panel; Sell removes the selected entry. Keys C and R clear every entry or one at random.
class AlbumManager : public platform::Component {
public:
    platform::UIGrid* grid = nullptr;
    platform::UIScrollView* scroll = nullptr;
    SelectTrunkInfo* select = nullptr;
    platform::GameObject* carport = nullptr;
    platform::GameObject* albumObject = nullptr;
    std::vector<AlbumTruck*> entries;
    AlbumTruck* selected = nullptr;

    // Fills the grid from the table (once; a second call does nothing).
    void Fill();
    void Select(AlbumTruck* entry);
    void CloseSelect();
    void Sell();
    void GotoCarPort();
    void ClearAll();
    void RemoveRandom();

protected:
    void Start() override { Fill(); }
    void Update() override;

private:
    void Remove(AlbumTruck* entry);
    bool filled = false;
};
