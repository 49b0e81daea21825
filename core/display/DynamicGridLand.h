#pragma once
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"

namespace platform {
class UIGrid;
}

// Scales the grid on its object to the object's rectangle: cells and spacing as set on the template, for a
// rectangle of the landscape base size.
class DynamicGridLand : public platform::Component {
public:
    // Scales the cell size and spacing by the rectangle's size over the base size.
    void SetArrange();

protected:
    void Awake() override;
    virtual platform::Vector2 BaseSize() const { return {1180, 420}; }

private:
    platform::Vector2 rectSize;
    platform::Vector2 baseCellSize;
    platform::Vector2 baseCellSpacing;
    platform::UIGrid* grid = nullptr;
};
