#pragma once
#include <optional>
#include <string>

#include "core/table/rows/FoodTruckinfo.h"
#include "platform/object/Component.h"

namespace platform {
class Animator;
class UIBinder;
class UILabel;
class UISprite;
}  // namespace platform

// One truck view: its table row (or none), its picture named by the grade, and its animator with the flags
// "IDLE_CHK", "MOVE_CHK" and "STOP_CHK".
class CarPortTruck : public platform::Component {
public:
    std::optional<FoodTruckinfo> m_Item;
    platform::UISprite* m_sprIcon = nullptr;
    bool m_isMyTruck = false;
    bool m_isFoodTruckMove = false;
    platform::Animator* ani = nullptr;
    int index = 0;
    platform::UILabel* gradetxt = nullptr;

    // Finds the view's picture ("icon") and grade label ("gradetxt", optional) under the view, gives the view its
    // animator, and lets the view's object take presses and drags (TruckScript).
    void Bind(platform::UIBinder& b, int viewIndex);
    // Shows the row's truck at its picture's own size, or no truck without a row.
    void SetInfo(const FoodTruckinfo* iteminfo);
    void IdleTruck();
    void MoveTruck();
    void StopTruck();
    // While the drag cursor shows, it carries the dragged truck's picture; otherwise the cursor is hidden.
    void UpdateCursor();
    void CalculateTruck() {}
    void FoodTruckCombine() {}

    static std::string SpriteOf(int grade) { return std::to_string(grade); }

protected:
    void Update() override;
};
