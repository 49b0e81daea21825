#pragma once
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"

namespace platform {

// Clips everything drawn by its object and the objects below it to a world rectangle (x/y of the cameras that
// show them); nested rectangles clip to their overlap. Items that clip themselves (scroll views) keep the overlap.
class ClipRect : public Component {
public:
    Vector2 min, max;
    void Set(const Vector2& lo, const Vector2& hi) {
        min = lo;
        max = hi;
    }
};

}  // namespace platform
