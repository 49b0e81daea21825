/*
 * Interpolates smoothly between keys held in order of time, with no two at the same time. AddKey
 * keeps that order and marks the tangents stale; Evaluate rebuilds them only when they are needed,
 * so adding many keys costs one rebuild.
 */
#include "ui/map/KeyedCurve.h"

#include <algorithm>
#include <cmath>

void KeyedCurve::AddKey(float time, float value) {
    const auto at = std::lower_bound(keys.begin(), keys.end(), time, [](const Key& k, float t) { return k.time < t; });
    // A key at exactly the same time is overwritten, which keeps the time differences in the
    // slopes above zero.
    if (at != keys.end() && at->time == time) at->value = value;
    else keys.insert(at, Key{time, value});
    tangentsDirty = true;
}

// Monotone cubic tangents: the mean of the neighbouring slopes, flattened at turning points and limited so no
// section overshoots its two keys.
void KeyedCurve::SmoothTangents() const {
    const size_t n = keys.size();
    tangents.assign(n, 0.f);
    tangentsDirty = false;
    if (n < 2) return;
    std::vector<float> slope(n - 1);
    for (size_t i = 0; i + 1 < n; ++i)
        slope[i] = (keys[i + 1].value - keys[i].value) / (keys[i + 1].time - keys[i].time);
    tangents[0] = slope[0];
    tangents[n - 1] = slope[n - 2];
    for (size_t i = 1; i + 1 < n; ++i)
        tangents[i] = slope[i - 1] * slope[i] <= 0.f ? 0.f : 0.5f * (slope[i - 1] + slope[i]);
    for (size_t i = 0; i + 1 < n; ++i) {
        if (slope[i] == 0.f) {
            tangents[i] = tangents[i + 1] = 0.f;
            continue;
        }
        const float a = tangents[i] / slope[i], b = tangents[i + 1] / slope[i];
        const float h = a * a + b * b;
        // For slopes 1 and 9 the middle tangent starts at 5, so the first section has a = 1, b = 5
        // and h = 26. Scaling by 3 / sqrt(26) brings its tangents to about 0.59 and 2.94.
        if (h > 9.f) {
            const float s = 3.f / std::sqrt(h);
            tangents[i] = s * a * slope[i];
            tangents[i + 1] = s * b * slope[i];
        }
    }
}

float KeyedCurve::Evaluate(float time) const {
    if (keys.empty()) return 0.f;
    // Outside the keys the end values hold. Past these checks the time lies strictly inside, so
    // keys i and i + 1 both exist.
    if (time <= keys.front().time) return keys.front().value;
    if (time >= keys.back().time) return keys.back().value;
    if (tangentsDirty || tangents.size() != keys.size()) SmoothTangents();
    const auto hi = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    const size_t i = static_cast<size_t>(hi - keys.begin()) - 1;
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    const float h = b.time - a.time;
    const float s = (time - a.time) / h;
    const float s2 = s * s, s3 = s2 * s;
    // Cubic Hermite form; h turns slopes per time unit into slopes per section. Keys (0, 0) and
    // (2, 4) at time 1 give 0 + 0.5 + 2 - 0.5 = 2.
    return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * h * tangents[i] + (-2 * s3 + 3 * s2) * b.value +
           (s3 - s2) * h * tangents[i + 1];
}
