/*
 * Tests the easing curves first as plain functions of progress from 0 to 1, then through real
 * tweens that apply them to a value. The function tests walk the Ease enum by number, so they
 * depend on its order: Linear, then families of three from InSine to InOutBounce, each as in, out,
 * in-out. The tween tests step time by hand and compare the value at chosen moments.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Easing.h"
#include "tests/platform/tween/TweenFixture.h"

using platform::Ease;
using platform::Easing;
using platform::TweenManager;

TEST(Easing, EveryCurveStartsAtZeroEndsAtOneAndIsContinuousThere) {
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        const Ease e = static_cast<Ease>(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(Easing::Evaluate(e, 0.f), 0.f);
        EXPECT_EQ(Easing::Evaluate(e, 1.f), 1.f);
        // Sampling just inside the ends catches a curve whose exact end values are special-cased
        // but whose formula jumps there. The tolerance allows for steep ends: InCirc is about
        // 0.9986 at this distance from 1.
        EXPECT_NEAR(Easing::Evaluate(e, 1e-6f), 0.f, 0.01f);
        EXPECT_NEAR(Easing::Evaluate(e, 1.f - 1e-6f), 1.f, 0.01f);
        // The in-out curves pass through the middle point.
        if (i >= static_cast<int>(Ease::InSine) && (i - 1) % 3 == 2) {
            // The check selects the third curve of each family as long as InSine's number leaves
            // remainder 1 when divided by 3; inserting an enum value before it would select the
            // wrong curves.
            EXPECT_NEAR(Easing::Evaluate(e, 0.5f), 0.5f, 1e-5f);
        }
    }
}

TEST(Easing, InAndOutMirrorEachOther) {
    for (int i = static_cast<int>(Ease::InSine); i <= static_cast<int>(Ease::InOutBounce); i += 3) {
        const Ease in = static_cast<Ease>(i);
        const Ease out = static_cast<Ease>(i + 1);
        SCOPED_TRACE(i);
        for (float t : {0.1f, 0.3f, 0.5f, 0.8f}) {
            // For the quadratic pair at t = 0.3, out is 1 - 0.7 * 0.7 = 0.51.
            EXPECT_NEAR(Easing::Evaluate(out, t), 1.f - Easing::Evaluate(in, 1.f - t), 1e-4f);
        }
    }
}

struct EaseCase {
    Ease ease;
    float quarter;   // progress at t = 0.25
    float half;      // progress at t = 0.5
};

class EasedTween : public TweenFixture, public ::testing::WithParamInterface<EaseCase> {};

TEST_P(EasedTween, ValueAtStartMiddleAndEnd) {
    const EaseCase c = GetParam();
    value = 2.f;
    auto t = To(12.f, 1.f).SetEase(c.ease);
    // A step of zero seconds updates the tween at its very start, where the value must not move.
    Step(0.f);
    EXPECT_FLOAT_EQ(value, 2.f);
    Step(0.25f);
    // The tween covers 10 units from 2, so InQuad's 0.0625 at a quarter gives 2.625.
    EXPECT_NEAR(value, 2.f + 10.f * c.quarter, 1e-4f);
    Step(0.25f);
    EXPECT_NEAR(value, 2.f + 10.f * c.half, 1e-4f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 12.f);
    EXPECT_FALSE(t.IsActive());
}

// The expected values restate each formula at the two times: OutQuad gives 1 - 0.75 * 0.75 =
// 0.4375. InBack is negative at a quarter, about -0.064, so there the value dips below its start.
INSTANTIATE_TEST_SUITE_P(Curves, EasedTween,
    ::testing::Values(EaseCase{Ease::Linear, 0.25f, 0.5f},
                      EaseCase{Ease::InQuad, 0.0625f, 0.25f},
                      EaseCase{Ease::OutQuad, 0.4375f, 0.75f},
                      EaseCase{Ease::InOutQuad, 0.125f, 0.5f},
                      EaseCase{Ease::InCubic, 0.015625f, 0.125f},
                      EaseCase{Ease::OutCubic, 0.578125f, 0.875f},
                      EaseCase{Ease::OutQuart, 0.68359375f, 0.9375f},
                      EaseCase{Ease::InSine, 1.f - std::cos(0.125f * 3.14159265f), 1.f - std::cos(0.25f * 3.14159265f)},
                      EaseCase{Ease::OutExpo, 1.f - std::exp2(-2.5f), 0.96875f},
                      EaseCase{Ease::InCirc, 1.f - std::sqrt(1.f - 0.0625f), 1.f - std::sqrt(0.75f)},
                      EaseCase{Ease::InBack, 2.70158f / 64.f - 1.70158f / 16.f, 2.70158f / 8.f - 1.70158f / 4.f},
                      EaseCase{Ease::OutElastic, 1.f + std::exp2(-2.5f) * std::sin(0.175f * 6.2831853f / 0.3f), 1.015625f},
                      EaseCase{Ease::OutBounce, 7.5625f * 0.0625f, 0.765625f}));

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
    To(10.f, 1.f);
    Step(0.5f);
    // OutQuad is 0.75 at half time, while a linear tween would give 5.
    EXPECT_FLOAT_EQ(value, 7.5f);
}
