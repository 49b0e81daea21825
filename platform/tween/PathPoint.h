#pragma once

namespace platform {

// A point of a spline path, in the path's own space.
struct PathPoint {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;
};

}  // namespace platform
