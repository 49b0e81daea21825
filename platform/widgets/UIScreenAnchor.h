#pragma once
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"

namespace platform {

// Keeps its object at a point of the screen: a side or corner (or the centre), moved by a share of the
// screen's size (`relativeOffset`) and by screen pixels (`pixelOffset`, y up). Screens hang their top and
// bottom bars under such anchors; the interface root places them each frame before its widgets.
class UIScreenAnchor : public Component {
public:
    enum class Side { BottomLeft, Left, TopLeft, Top, TopRight, Right, BottomRight, Bottom, Center };
    Side side = Side::Center;
    Vector2 relativeOffset;
    Vector2 pixelOffset;

    // Moves the object to its point now.
    void Apply();
    // Places every shown anchor under the root, outer ones first.
    static void ApplyAll(const class UIRoot* root);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    class UIRoot* root = nullptr;
    int treeDepth = 0;
    bool registered = false;
};

}  // namespace platform
