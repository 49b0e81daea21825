#pragma once
#include <vector>

#include "platform/object/Ref.h"
#include "ui/popups/BackClickPop.h"

namespace platform {
class GameObject;
class UIBinder;
class UIGrid;
class UIScrollView;
}  // namespace platform
class FreeRewarditem;

// The free-coin schedule (slot 34): every free-reward row in order, the row the next video pays marked.
class FreeRewardPop : public BackClickPop {
public:
    static constexpr int Slot = 34;
    static constexpr float CurrentFontSize = 30.f;
    // How far under its row the current-row marker sits.
    static constexpr float CurrentDrop = 10.f;

    platform::Ref<platform::UIScrollView> m_scrollview;
    platform::Ref<platform::UIGrid> m_Grid;
    platform::Ref<platform::GameObject> m_Current;
    // The grid's rows, in order (their objects are the grid's children).
    std::vector<platform::Ref<FreeRewarditem>> rows;

    // Fills every row from the free-reward table and marks the current one.
    void GridSetting();
    // The framework's opening: the schedule.
    void Init() override { GridSetting(); }
    // The schedule, then the popup opened.
    void showPopup();
    void OkClick();
    void BackButtonClick() override { OkClick(); }
    void Bind(platform::UIBinder& b);

private:
    std::vector<float> rowFontSizes;
};
