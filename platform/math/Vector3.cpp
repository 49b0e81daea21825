/*
 * Computes lengths and blends for Vector3; Distance is the Magnitude of the difference.
 */
#include "platform/math/Vector3.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Vector3::Magnitude() const { return std::sqrt(x * x + y * y + z * z); }

float Vector3::Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }

Vector3 Vector3::Lerp(const Vector3& a, const Vector3& b, float t) {
    // Without the clamp, t = 1.5 would overshoot b.
    t = std::clamp(t, 0.f, 1.f);
    return a + (b - a) * t;
}

}  // namespace platform
