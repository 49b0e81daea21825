/*
 * Lets callers move along a road by distance, although the spline's own parameter does not advance
 * evenly with distance. BuildArcTable samples the spline and stores which parameter belongs to
 * each fraction of the length; the normalized readers look that up and then evaluate the spline.
 * Init prepares both the main and the truck road, Rebuild only the main one, and one of them must
 * run before the normalized or tangent readers give useful results. Points are kept in the
 * object's own space and turned into world space on reading.
 */
#include "ui/map/MotionPath.h"

#include <algorithm>
#include <cmath>

#include "platform/object/Transform.h"
#include "platform/tween/CatmullRomPath.h"

using platform::Vector3;

namespace {

bool Coincide(const Vector3& a, const Vector3& b) {
    const Vector3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z < MotionPath::CoincideDistance * MotionPath::CoincideDistance;
}

Vector3 Direction(const Vector3& d) {
    const float m = d.Magnitude();
    // A step too short to have a direction gives zero instead of a division by almost nothing.
    return m > MotionPath::CoincideDistance ? d / m : Vector3::zero();
}

float FractionOf(const std::vector<Vector3>& points, int index, float total) {
    if (index <= 0 || total <= 0.f) return 0.f;
    // Points 0 to index are index + 1 points; the cap makes an index past the end measure the
    // whole road.
    const size_t count = std::min(points.size(), static_cast<size_t>(index) + 1);
    const std::vector<Vector3> head(points.begin(), points.begin() + static_cast<long>(count));
    return MotionPath::SplineLength(head) / total;
}

}  // namespace

platform::CatmullRomPath MotionPath::MakeSpline(const std::vector<Vector3>& points) {
    std::vector<platform::PathPoint> p;
    p.reserve(points.size());
    for (const Vector3& v : points) p.push_back({v.x, v.y, v.z});
    return platform::CatmullRomPath(p);
}

Vector3 MotionPath::PointOf(const platform::CatmullRomPath& spline, float t) {
    const platform::PathPoint p = spline.Point(t);
    return {p.x, p.y, p.z};
}

Vector3 MotionPath::SplinePoint(const std::vector<Vector3>& points, float t) { return PointOf(MakeSpline(points), t); }

float MotionPath::SplineLength(const std::vector<Vector3>& points) {
    return points.size() < 2 ? 0.f : MakeSpline(points).Length();
}

const platform::CatmullRomPath& MotionPath::Spline() const {
    // Points are compared by value because controlPoints is public and can be edited without
    // notice. The flag covers the first call, when an empty road would equal the empty copy.
    if (!splineBuilt || splinePoints != controlPoints) {
        spline = MakeSpline(controlPoints);
        splinePoints = controlPoints;
        splineBuilt = true;
    }
    return spline;
}

float MotionPath::length() const { return controlPoints.size() < 2 ? 0.f : Spline().Length(); }

void MotionPath::BuildArcTable(const platform::CatmullRomPath& spline, const std::vector<Vector3>& points, int samples,
                               KeyedCurve& uv, KeyedCurve* x, KeyedCurve* y, KeyedCurve* z, bool* looping) {
    uv.Clear();
    // x, y and z are passed together or not at all, so only x is tested.
    if (x) x->Clear(), y->Clear(), z->Clear();
    // The end keys are fixed, so fraction 1 lands on parameter 1 even if the summed chords fall
    // slightly short of the length.
    uv.AddKey(0, 0);
    uv.AddKey(1, 1);
    const size_t n = points.size();
    if (n < 2) return;
    const float total = spline.Length();
    // Five points at 8 samples give 1/4/8 = 1/32, so 31 keys are added between the two ends.
    const float step = 1.f / static_cast<float>(n - 1) / static_cast<float>(std::clamp(samples, 2, MaxSamples));
    auto at = [&spline](float t) { return PointOf(spline, t); };
    Vector3 prev = points[0];
    float sum = 0;
    // t is accumulated in single precision; a step too small to move it ends the table instead of spinning.
    for (float t = step, next = 0; t < 1.f; t = next) {
        const Vector3 p = at(t);
        sum += Vector3::Distance(p, prev);
        if (total > 0.f) uv.AddKey(sum / total, t);
        if (x) {
            // The direction is the chord from the previous sample, not a derivative of the spline.
            const Vector3 dir = Direction(p - prev);
            x->AddKey(t, dir.x);
            y->AddKey(t, dir.y);
            z->AddKey(t, dir.z);
        }
        prev = p;
        next = t + step;
        if (!(next > t)) break;
    }
    if (!looping) return;
    *looping = Coincide(points.front(), points.back());
    if (*looping && x) {
        const Vector3 dir = Direction(at(1.f) - prev);
        // On a closed road both ends get the direction of the last chord, so the heading does not
        // jump where the end meets the start.
        for (float t : {0.f, 1.f}) {
            x->AddKey(t, dir.x);
            y->AddKey(t, dir.y);
            z->AddKey(t, dir.z);
        }
    }
}

void MotionPath::Rebuild() {
    m_IsRebuild = true;
    samples = std::clamp(samples, 2, MaxSamples);
    if (controlPoints.size() < 2) {
        BuildArcTable({}, controlPoints, samples, uvLUT, &xLUT, &yLUT, &zLUT, &looping);
        return;
    }
    BuildArcTable(Spline(), controlPoints, samples, uvLUT, &xLUT, &yLUT, &zLUT, &looping);
}

Vector3 MotionPath::ToWorld(const Vector3& local) const { return transform()->TransformPoint(local); }

Vector3 MotionPath::DirectionToWorld(const Vector3& local) const {
    // Subtracting the transformed origin removes the object's position but keeps its rotation and
    // scale.
    return transform()->TransformPoint(local) - transform()->TransformPoint(Vector3::zero());
}

Vector3 MotionPath::PointOnNormalizedPath(float uv) const { return PointOnPath(uvLUT.Evaluate(uv)); }

Vector3 MotionPath::NormalOnNormalizedPath(float uv) const { return NormalOnPath(uvLUT.Evaluate(uv)); }

float MotionPath::GetNormalizedUV(int index) const { return FractionOf(controlPoints, index, length()); }

void MotionPath::Init() {
    if (controlPoints.size() < 2) controlPoints = {{0, 0, -5}, {0, 0, 5}};
    truckPoints.clear();
    // The truck road is shifted towards the middle from far right, otherwise to the right: x = 300
    // becomes 160, x = 200 becomes 340, and y rises by 30.
    for (const Vector3& p : controlPoints)
        truckPoints.push_back(p + Vector3{p.x > TruckSideX ? -TruckOffsetX : TruckOffsetX, TruckOffsetY, 0});
    const platform::CatmullRomPath truck = MakeSpline(truckPoints);
    truckpointlength = truck.Length();
    Rebuild();
    BuildArcTable(truck, truckPoints, samples, uvLUT_Truck, nullptr, nullptr, nullptr, nullptr);
}

Vector3 MotionPath::PointOnNormalizedPathTruck(float uv) const {
    if (truckPoints.size() < 2) return ToWorld(Vector3::zero());
    // Builds the truck spline on each call, unlike the main road, which uses the cached one.
    return ToWorld(SplinePoint(truckPoints, uvLUT_Truck.Evaluate(uv)));
}

float MotionPath::GetNormalizedUVTruck(int index) const { return FractionOf(truckPoints, index, truckpointlength); }

// The plain mean of the control points, left in the object's own space unlike the path readers'
// results.
Vector3 MotionPath::centerPoint() const {
    Vector3 sum;
    for (const Vector3& p : controlPoints) sum += p;
    return controlPoints.empty() ? sum : sum / static_cast<float>(controlPoints.size());
}

Vector3 MotionPath::PointOnPath(float uv) const {
    if (controlPoints.empty()) return ToWorld(Vector3::zero());
    if (controlPoints.size() == 1) return ToWorld(controlPoints[0]);
    return ToWorld(PointOf(Spline(), uv));
}

Vector3 MotionPath::NormalOnPath(float uv) const {
    return DirectionToWorld({xLUT.Evaluate(uv), yLUT.Evaluate(uv), zLUT.Evaluate(uv)});
}
