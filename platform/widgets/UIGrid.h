#pragma once
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"

namespace platform {

// Lays out the object's shown children in cells of `cellSize` with `spacing` between them, left to right
// then top to bottom (`maxPerLine` cells a row, 0: one row), starting at the top-left of the widget on the
// object (its own position when it has none). Runs when it first runs and whenever asked.
class UIGrid : public Component {
public:
    Vector2 cellSize{100, 100};
    Vector2 spacing;
    int maxPerLine = 0;

    // Places the children now.
    void Reposition();
    // Places them at the end of this frame's updates (the grid's next Update).
    void SetDirty() { dirty = true; }

protected:
    void Start() override { Reposition(); }
    void Update() override;

private:
    bool dirty = false;
    int placedCount = -1;
};

}  // namespace platform
