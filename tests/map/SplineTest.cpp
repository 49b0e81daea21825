/*
 * Tests the road curves of the map from the bottom up: the keyed curve that stores sorted
 * readings, the path that turns control points into positions by arc length, and the follower that
 * moves an object along a path. Paths are made through one helper that rebuilds them at once, and
 * followers are advanced by stepping frames. Most expected values come from simple shapes or from
 * the path's own length.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "support/FrameDriver.h"
#include "ui/map/FollowMotionPath.h"
#include "ui/map/KeyedCurve.h"
#include "ui/map/MotionPath.h"

using platform::Vector3;

namespace {

class Spline : public FrameDriver {
protected:
    // Rebuild comes last, as it works from the control points and the sample count set before it.
    MotionPath* Path(std::vector<Vector3> points, int samples = 8) {
        auto* path = MakeObject("Road")->AddComponent<MotionPath>();
        path->controlPoints = std::move(points);
        path->samples = samples;
        path->Rebuild();
        return path;
    }
    const std::vector<Vector3> winding{{0, 0, 0}, {200, 150, 0}, {-100, 400, 1}, {150, 600, 0}, {0, 900, 0}};
};

TEST(KeyedCurveTest, KeysStaySortedAndReadingsClampOutsideThem) {
    KeyedCurve c;
    // The keys go in out of order, with one past 1 that falls slightly, to show that AddKey sorts
    // them and that neither order nor range is assumed.
    for (const auto& [t, v] : std::vector<std::pair<float, float>>{{1, 1}, {0, 0}, {1.02f, 0.99f}, {0.5f, 0.3f}})
        c.AddKey(t, v);
    ASSERT_EQ(c.length(), 4);
    for (int i = 1; i < c.length(); ++i) EXPECT_LT(c.Keys()[i - 1].time, c.Keys()[i].time);
    EXPECT_FLOAT_EQ(c.Evaluate(-3), 0);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.3f);
    EXPECT_FLOAT_EQ(c.Evaluate(1), 1);
    EXPECT_FLOAT_EQ(c.Evaluate(7), 0.99f);  // a key past the end is read, not dropped
    // Between rising keys the curve rises and stays inside them.
    float last = 0;
    // The walk stops at 1 because the curve falls from 1 to 0.99 after it. The small tolerances
    // allow for float rounding.
    for (float t = 0; t <= 1.f; t += 0.01f) {
        const float v = c.Evaluate(t);
        EXPECT_GE(v, last - 1e-6f) << t;
        EXPECT_LE(v, 1.f + 1e-6f) << t;
        last = v;
    }
    c.AddKey(0.5f, 0.4f);  // a second key at a time replaces the first
    EXPECT_EQ(c.length(), 4);
    EXPECT_FLOAT_EQ(c.Evaluate(0.5f), 0.4f);
}

TEST_F(Spline, LengthAndEndsOfRoadShapes) {
    struct Case {
        const char* name;
        std::vector<Vector3> points;
        // A negative length means that it is not checked; the straight segment is 50 long, from
        // sides of 30 and 40.
        float length;
        // A road loops when its last control point is the same as its first, as in the square; no
        // flag is set by the test.
        bool looping;
    };
    const Case cases[] = {
        {"two points are a straight segment", {{0, 0, 0}, {30, 40, 0}}, 50.f, false},
        {"a closed square", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}}, -1.f, true},
        {"an open bend", {{0, 0, 0}, {100, 0, 0}, {100, 100, 0}}, -1.f, false},
    };
    for (const Case& c : cases) {
        MotionPath* path = Path(c.points);
        if (c.length > 0) {
            EXPECT_NEAR(path->length(), c.length, 1e-3f) << c.name;
        }
        EXPECT_EQ(path->looping, c.looping) << c.name;
        EXPECT_TRUE(path->IsRebuild()) << c.name;
        const Vector3 start = path->PointOnNormalizedPath(0), end = path->PointOnNormalizedPath(1);
        EXPECT_NEAR(start.x, c.points.front().x, 1e-3f) << c.name;
        EXPECT_NEAR(end.y, c.points.back().y, 1e-3f) << c.name;
        if (c.looping) {
            EXPECT_FLOAT_EQ(path->xLUT.Keys().front().time, 0.f) << c.name;
            EXPECT_FLOAT_EQ(path->xLUT.Keys().back().time, 1.f) << c.name;
        } else {
            // The first key of an open road lies after 0, yet position 0 must still read as the
            // first control point, as checked above.
            EXPECT_GT(path->xLUT.Keys().front().time, 0.f) << c.name;
        }
    }
    // Too few samples count as two.
    for (int samples : {0, 1}) EXPECT_EQ(Path({{0, 0, 0}, {10, 0, 0}}, samples)->samples, 2);
}

TEST_F(Spline, NormalisedPositionsAreEvenByArcLengthAndFollowTheTransform) {
    MotionPath* path = Path(winding, 16);
    const float total = path->length();
    Vector3 prev = path->PointOnNormalizedPath(0);
    for (int k = 1; k <= 10; ++k) {
        // Ten equal steps in the normalised position should cover equal lengths although the
        // control points are unevenly spaced. The tolerance lets a step measure between 7% and 13%
        // of the road.
        const Vector3 p = path->PointOnNormalizedPath(static_cast<float>(k) / 10.f);
        // A chord is a little shorter than its arc; no step is far from a tenth of the road.
        EXPECT_NEAR(Vector3::Distance(p, prev), total / 10.f, total * 0.03f) << k;
        prev = p;
    }
    // The tangent points along the road: at the start, toward the second point.
    const Vector3 dir = path->NormalOnNormalizedPath(0.01f);
    EXPECT_GT(dir.x, 0.f);
    EXPECT_GT(dir.y, 0.f);
    EXPECT_NEAR(dir.Magnitude(), 1.f, 1e-3f);

    path->transform()->SetLocalPosition({5, -2, 0});
    // The path's transform applies to the result: the end at (0, 900) is scaled to 9 and moved by
    // -2, giving y 7, with x at 5. The direction is scaled too, so its length becomes 0.01.
    path->transform()->SetLocalScale({0.01f, 0.01f, 1});
    const Vector3 moved = path->PointOnNormalizedPath(1);
    EXPECT_NEAR(moved.x, 5.f, 1e-4f);
    EXPECT_NEAR(moved.y, -2.f + 9.f, 1e-4f);
    EXPECT_NEAR(path->NormalOnNormalizedPath(0.01f).Magnitude(), 0.01f, 1e-4f);  // a direction, not normalised again
}

TEST_F(Spline, ControlPointFractionsAreMeasuredOnTheShortenedRoad) {
    MotionPath* path = Path(winding);
    EXPECT_EQ(path->GetNormalizedUV(0), 0.f);
    float last = 0;
    for (int i = 1; i < static_cast<int>(winding.size()); ++i) {
        const float uv = path->GetNormalizedUV(i);
        // The fraction for point i is the length of a spline through points 0 to i alone, divided
        // by the whole length. The range therefore ends at i + 1, and the last point gives exactly
        // the whole road.
        const std::vector<Vector3> head(winding.begin(), winding.begin() + i + 1);
        EXPECT_FLOAT_EQ(uv, MotionPath::SplineLength(head) / path->length()) << i;
        EXPECT_GT(uv, last) << i;
        last = uv;
    }
    EXPECT_FLOAT_EQ(last, 1.f);
    EXPECT_FLOAT_EQ(path->GetNormalizedUV(99), 1.f);  // an index past the end reads the whole road
}

TEST_F(Spline, AFollowerRunsBackwardsRoundALoopAndStopsAtTheEndOfAnOpenRoad) {
    MotionPath* loop = Path({{0, 0, 0}, {100, 0, 0}, {100, 100, 0}, {0, 100, 0}, {0, 0, 0}});
    auto* back = MakeObject("Back")->AddComponent<FollowMotionPath>();
    back->motionPath = loop;
    back->loop = true;
    back->speed = -100;
    // Moving backwards from the start wraps round to just below 1 instead of going negative.
    Step(3);
    EXPECT_GT(back->uv, 0.9f);
    EXPECT_LT(back->uv, 1.f);
    // Facing backwards: against the road's direction where it stands.
    const Vector3 along = loop->NormalOnNormalizedPath(back->uv);
    // Negating both components turns the road's direction by half a turn, and the factor converts
    // radians to degrees.
    const float against = std::atan2(-along.y, -along.x) * 180.f / 3.14159265f;
    EXPECT_NEAR(back->transform()->localEulerZ(), against, 0.5f);
    EXPECT_EQ(back->transform()->position(), loop->PointOnNormalizedPath(back->uv));

    MotionPath* open = Path({{0, 0, 0}, {10, 0, 0}});
    auto* ahead = MakeObject("Ahead")->AddComponent<FollowMotionPath>();
    ahead->motionPath = open;
    // At this speed four steps carry it past the end of a road 10 long. The follower then disables
    // itself and leaves uv above 1, not clamped, so code that reads uv must allow for that.
    ahead->speed = 400;
    Step(4);
    EXPECT_FALSE(ahead->enabled());
    EXPECT_GT(ahead->uv, 1.f);

    // A follower without a path disables itself on its first frame.
    auto* lost = MakeObject("Lost")->AddComponent<FollowMotionPath>();
    Step();
    EXPECT_FALSE(lost->enabled());
}

}  // namespace
