/*
 * Checks a path through control points against values worked out by hand or by an independent
 * formula. Point takes a parameter that gives each section an equal share, whereas PointAtFraction
 * takes a share of the arc length, which keeps the speed even when sections differ in size. The
 * remaining tests cover closed paths and paths with fewer than two points.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/tween/CatmullRomPath.h"

using platform::CatmullRomPath;
using platform::PathPoint;

namespace {

void ExpectPoint(PathPoint p, PathPoint q, float tolerance = 1e-4f) {
    EXPECT_NEAR(p.x, q.x, tolerance);
    EXPECT_NEAR(p.y, q.y, tolerance);
    EXPECT_NEAR(p.z, q.z, tolerance);
}

}  // namespace

TEST(CatmullRomPath, TwoPointsMakeTheStraightSegment) {
    const std::vector<PathPoint> pts{{0, 0, 0}, {4, 3, 0}};
    const CatmullRomPath path(pts);
    EXPECT_FALSE(path.Closed());
    ExpectPoint(path.Point(0.5f), {2, 1.5f, 0});
    ExpectPoint(path.Point(0.25f), {1, 0.75f, 0});
    // The offsets 4 and 3 make a right triangle with hypotenuse 5.
    EXPECT_NEAR(path.Length(), 5.f, 1e-4f);
}

TEST(CatmullRomPath, PassesThroughEveryControlPointAtEvenParameters) {
    const std::vector<PathPoint> pts{{0, 0, 0}, {1, 2, 0}, {3, -1, 1}, {6, 0, 0}};
    const CatmullRomPath path(pts);
    for (size_t i = 0; i < pts.size(); ++i) {
        // Four points bound three sections, so point i sits at parameter i/3.
        ExpectPoint(path.Point(static_cast<float>(i) / 3.f), pts[i]);
    }
    // Between the points the curve follows the uniform Catmull-Rom weights.
    const PathPoint a{-1, -2, 0}, b = pts[0], c = pts[1], d = pts[2];   // a mirrors pts[1] about pts[0]
    const float u = 0.5f;
    // At u = 0.5 the weights come to -1/16, 9/16, 9/16 and -1/16. Path parameter u/3 addresses the
    // middle of the first of three sections.
    auto w = [&](float pa, float pb, float pc, float pd) {
        return 0.5f * ((-pa + 3 * pb - 3 * pc + pd) * u * u * u + (2 * pa - 5 * pb + 4 * pc - pd) * u * u +
                       (-pa + pc) * u + 2 * pb);
    };
    ExpectPoint(path.Point(u / 3.f), {w(a.x, b.x, c.x, d.x), w(a.y, b.y, c.y, d.y), w(a.z, b.z, c.z, d.z)});
}

TEST(CatmullRomPath, ClosedRoadWrapsSmoothly) {
    // The last point repeats the first, and the path is expected to count as closed.
    const std::vector<PathPoint> pts{{1, 0, 0}, {0, 1, 0}, {-1, 0, 0}, {0, -1, 0}, {1, 0, 0}};
    const CatmullRomPath path(pts);
    EXPECT_TRUE(path.Closed());
    // The direction leaving the start equals the direction arriving at the end.
    const PathPoint s = path.Point(0.001f), e = path.Point(0.999f);
    // Equal directions mean that s minus the joint (1, 0, 0) matches the joint minus e on each
    // axis.
    EXPECT_NEAR(s.x - 1.f, 1.f - e.x, 1e-3f);
    EXPECT_NEAR(s.y, -e.y, 1e-3f);
    // Rounder than the inscribed square, within the circle's length.
    EXPECT_GT(path.Length(), 4.f * std::sqrt(2.f));
    // The bounds are about 5.657 and 6.283.
    EXPECT_LT(path.Length(), 2.f * 3.14159265f);
}

TEST(CatmullRomPath, ArcFractionGivesEvenSpeed) {
    // Uneven sections: by parameter the point would rush through the long one.
    const std::vector<PathPoint> pts{{0, 0, 0}, {3, 1, 0}, {6, 0, 0}, {14, 2, 0}};
    const CatmullRomPath path(pts);
    const float length = path.Length();
    PathPoint previous = path.PointAtFraction(0.f);
    float travelled = 0.f;
    for (int k = 1; k <= 10; ++k) {
        const PathPoint p = path.PointAtFraction(static_cast<float>(k) / 10.f);
        // All control points have z = 0, so x and y give the full distance.
        const float step = std::hypot(p.x - previous.x, p.y - previous.y);
        // A chord is slightly shorter than the arc it spans, so the match is approximate, within
        // half a percent of the total length.
        EXPECT_NEAR(step, length / 10.f, length * 0.005f) << k;
        travelled += step;
        previous = p;
    }
    ExpectPoint(path.PointAtFraction(1.f), pts.back());
    EXPECT_FLOAT_EQ(path.ParameterAtFraction(0.f), 0.f);
    EXPECT_FLOAT_EQ(path.ParameterAtFraction(1.f), 1.f);
}

TEST(CatmullRomPath, DegeneratePaths) {
    // Without points the result is the origin; a single point is returned whatever the fraction.
    const CatmullRomPath empty;
    ExpectPoint(empty.Point(0.5f), {0, 0, 0});
    EXPECT_EQ(empty.Length(), 0.f);
    const std::vector<PathPoint> one{{3, 4, 5}};
    const CatmullRomPath single(one);
    ExpectPoint(single.PointAtFraction(0.7f), {3, 4, 5});
    EXPECT_EQ(single.Length(), 0.f);
}
