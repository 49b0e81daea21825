#pragma once
#include "platform/math/Vector3.h"

// The quadratic curve of the goal-icon and star flights.
class Bezier {
public:
    // (1 − t)² start + 2t(1 − t) control + t² end; t is not clamped.
    static platform::Vector3 Bezier2(platform::Vector3 start, platform::Vector3 control, platform::Vector3 end,
                                     float t) {
        const float u = 1 - t;
        return start * (u * u) + control * (2 * t * u) + end * (t * t);
    }
};
