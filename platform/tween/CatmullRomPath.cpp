/*
 * Turns control points into a smooth curve and lets callers walk it at an even pace. SetPoints
 * must come first: it builds the padded point list that Point reads, then samples Point to fill a
 * table of running lengths. ParameterAtFraction searches that table to turn a share of the length
 * into a spline parameter, which Point then evaluates.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr float CoincideDistance = 0.00001f;

PathPoint Add(PathPoint a, PathPoint b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
PathPoint Sub(PathPoint a, PathPoint b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
float SquaredLength(PathPoint a) { return a.x * a.x + a.y * a.y + a.z * a.z; }
float Distance(PathPoint a, PathPoint b) { return std::sqrt(SquaredLength(Sub(a, b))); }

}  // namespace

void CatmullRomPath::SetPoints(std::span<const PathPoint> source) {
    points.assign(source.begin(), source.end());
    extended.clear();
    cumulative.clear();
    closed = false;
    const size_t n = points.size();
    // Below two points both tables stay empty; Point answers those sizes from the control points
    // alone, and Length and ParameterAtFraction give 0.
    if (n < 2) return;

    extended.reserve(n + 2);
    extended.push_back(Add(points[0], Sub(points[0], points[1])));
    extended.insert(extended.end(), points.begin(), points.end());
    extended.push_back(Add(points[n - 1], Sub(points[n - 1], points[n - 2])));
    if (SquaredLength(Sub(extended[1], extended[n])) < CoincideDistance * CoincideDistance) {
        closed = true;
        // On a closed path the outer neighbours are the real ones across the seam: the
        // next-to-last point before the first and the second after the last, so the tangents match
        // there.
        extended[0] = extended[n - 1];
        extended[n + 1] = extended[2];
    }

    const int samples = SamplesPerPoint * static_cast<int>(n);
    cumulative.reserve(static_cast<size_t>(samples) + 1);
    cumulative.push_back(0.f);
    PathPoint previous = Point(0.f);
    float sum = 0.f;
    for (int k = 1; k <= samples; ++k) {
        const PathPoint p = Point(static_cast<float>(k) / static_cast<float>(samples));
        sum += Distance(p, previous);
        cumulative.push_back(sum);
        previous = p;
    }
}

PathPoint CatmullRomPath::Point(float t) const {
    if (points.empty()) return {};
    if (points.size() == 1) return points[0];
    const int sections = static_cast<int>(points.size()) - 1;
    const float scaled = t * static_cast<float>(sections);
    // The clamp keeps t = 1 in the last section: with 4 points, so 3 sections, scaled is 3, i
    // becomes 2 and u is 1, which yields the last control point.
    const int i = std::clamp(static_cast<int>(std::floor(scaled)), 0, sections - 1);
    const float u = scaled - static_cast<float>(i);
    const PathPoint& a = extended[i];
    const PathPoint& b = extended[i + 1];
    const PathPoint& c = extended[i + 2];
    const PathPoint& d = extended[i + 3];
    const float u2 = u * u;
    const float u3 = u2 * u;
    auto axis = [&](float pa, float pb, float pc, float pd) {
        return 0.5f * ((-pa + 3.f * pb - 3.f * pc + pd) * u3 + (2.f * pa - 5.f * pb + 4.f * pc - pd) * u2 +
                       (-pa + pc) * u + 2.f * pb);
    };
    return {axis(a.x, b.x, c.x, d.x), axis(a.y, b.y, c.y, d.y), axis(a.z, b.z, c.z, d.z)};
}

float CatmullRomPath::ParameterAtFraction(float u) const {
    if (cumulative.size() < 2) return 0.f;
    const float total = cumulative.back();
    if (total <= 0.f) return std::clamp(u, 0.f, 1.f);
    const float wanted = std::clamp(u, 0.f, 1.f) * total;
    // Searching from the second entry keeps k - 1 valid even at fraction 0.
    const auto it = std::lower_bound(cumulative.begin() + 1, cumulative.end(), wanted);
    if (it == cumulative.end()) return 1.f;
    const size_t k = static_cast<size_t>(it - cumulative.begin());
    const float before = cumulative[k - 1];
    const float span = *it - before;
    const float within = span > 0.f ? (wanted - before) / span : 0.f;
    const float samples = static_cast<float>(cumulative.size() - 1);
    return (static_cast<float>(k - 1) + within) / samples;
}

}  // namespace platform
