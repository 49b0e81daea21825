#pragma once
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/tween/CatmullRomPath.h"
#include "ui/map/KeyedCurve.h"

// One road of the world map: a uniform Catmull-Rom spline through control points in the object's own space,
// read by arc length through tables built by Rebuild. A control point with z = 0 is a stage point.
class MotionPath : public platform::Component {
public:
    // Distance below which two control points count as one (a closed road).
    static constexpr float CoincideDistance = 0.00001f;
    // How the second (truck) road is moved off the control points.
    static constexpr float TruckSideX = 220.f, TruckOffsetX = 140.f, TruckOffsetY = 30.f;
    // Arc-length samples per segment are kept within this; a finer table shows nothing more.
    static constexpr int MaxSamples = 1024;

    std::vector<platform::Vector3> controlPoints;
    // Arc-length samples per control-point segment; Rebuild raises it to at least 2 (and at most MaxSamples).
    int samples = 8;
    // For the n-th stage point of this road, its index in controlPoints (filled by the world map).
    std::vector<int> stageindex;
    // The first and last control points coincide (set by Rebuild).
    bool looping = false;
    // Arc-length fraction → spline parameter; spline parameter → the unit tangent's x, y and z.
    KeyedCurve uvLUT, xLUT, yLUT, zLUT;
    std::vector<platform::Vector3> truckPoints;
    float truckpointlength = 0;
    KeyedCurve uvLUT_Truck;

    // The spline length of controlPoints (the spline is built again only when the points change).
    float length() const;
    bool IsRebuild() const { return m_IsRebuild; }
    // Builds the arc-length and tangent tables and `looping`.
    void Rebuild();
    // The world point at arc-length fraction uv (through uvLUT).
    platform::Vector3 PointOnNormalizedPath(float uv) const;
    // The world direction of the tangent at arc-length fraction uv (not normalised again).
    platform::Vector3 NormalOnNormalizedPath(float uv) const;
    // The arc-length fraction of control point `index`, measured on the spline through points 0..index alone.
    float GetNormalizedUV(int index) const;
    // Replaces fewer than two control points by a short default road, builds the truck road and all tables.
    void Init();
    platform::Vector3 PointOnNormalizedPathTruck(float uv) const;
    float GetNormalizedUVTruck(int index) const;
    platform::Vector3 centerPoint() const;
    float NormalizedUV(float uv) const { return uvLUT.Evaluate(uv); }
    // The world point and tangent at spline parameter uv, without the arc-length table.
    platform::Vector3 PointOnPath(float uv) const;
    platform::Vector3 NormalOnPath(float uv) const;
    // The spline of controlPoints, built again only when they have changed since it was last built.
    const platform::CatmullRomPath& Spline() const;

    // The spline through `points` (n ≥ 2): its point at parameter t and its sampled length. Each call builds
    // the spline afresh; to read many points of one road, build it once with MakeSpline.
    static platform::Vector3 SplinePoint(const std::vector<platform::Vector3>& points, float t);
    static float SplineLength(const std::vector<platform::Vector3>& points);
    static platform::CatmullRomPath MakeSpline(const std::vector<platform::Vector3>& points);
    static platform::Vector3 PointOf(const platform::CatmullRomPath& spline, float t);

private:
    static void BuildArcTable(const platform::CatmullRomPath& spline, const std::vector<platform::Vector3>& points,
                              int samples, KeyedCurve& uv, KeyedCurve* x, KeyedCurve* y, KeyedCurve* z, bool* looping);
    platform::Vector3 ToWorld(const platform::Vector3& local) const;
    platform::Vector3 DirectionToWorld(const platform::Vector3& local) const;
    bool m_IsRebuild = false;
    mutable platform::CatmullRomPath spline;
    mutable std::vector<platform::Vector3> splinePoints;
    mutable bool splineBuilt = false;
};
