#pragma once

namespace platform {

// What one side of a widget is tied to: nothing, the screen, the screen inside its safe area, or the parent
// widget's rectangle (the screen when the parent is no widget).
enum class UIAnchorTarget { None, Screen, SafeArea, Parent };

// One side's tie: the side sits at `relative` of the way across the target (0 left/bottom, 1 right/top),
// moved by `absolute` interface units.
struct UIAnchor {
    UIAnchorTarget target = UIAnchorTarget::None;
    float relative = 0;
    float absolute = 0;
    bool active() const { return target != UIAnchorTarget::None; }
};

}  // namespace platform
