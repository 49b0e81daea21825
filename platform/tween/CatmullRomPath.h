#pragma once
#include <span>
#include <vector>

#include "platform/tween/PathPoint.h"

namespace platform {

// A uniform Catmull-Rom spline through control points. The ends are extended by mirroring the neighbour point;
// when the first and last points coincide the spline is closed and wraps smoothly. Also answers points by
// arc-length fraction, from a table sampled at 20 points per control point.
class CatmullRomPath {
public:
    CatmullRomPath() = default;
    explicit CatmullRomPath(std::span<const PathPoint> points) { SetPoints(points); }

    // Replaces the control points and rebuilds the length table (storage is reused).
    void SetPoints(std::span<const PathPoint> points);
    const std::vector<PathPoint>& Points() const { return points; }
    // True when the first and last control points coincide (closed road).
    bool Closed() const { return closed; }

    // The spline point at parameter t in [0, 1], uniform over the sections between control points.
    PathPoint Point(float t) const;
    // The sum of straight distances between the points at t = k / (20 n), k = 0 .. 20 n (n control points).
    float Length() const { return cumulative.empty() ? 0.f : cumulative.back(); }
    // The spline parameter at arc-length fraction u in [0, 1] (clamped), interpolated in the length table.
    float ParameterAtFraction(float u) const;
    // The spline point at arc-length fraction u in [0, 1].
    PathPoint PointAtFraction(float u) const { return Point(ParameterAtFraction(u)); }

    static constexpr int SamplesPerPoint = 20;

private:
    std::vector<PathPoint> points;
    std::vector<PathPoint> extended;   // the control points with one extra point at each end
    std::vector<float> cumulative;     // length from the start at each sample
    bool closed = false;
};

}  // namespace platform
