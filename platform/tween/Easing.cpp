/*
 * Computes easing curves as closed formulas with no state. Evaluate settles both ends first, then
 * picks a formula by ease. The power and bounce families share the helpers above it, where one
 * direction is the other mirrored and an in-out curve is two half-size copies joined at t = 0.5.
 */
#include "platform/tween/Easing.h"

#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr float Pi = std::numbers::pi_v<float>;
constexpr float TwoPi = 2.f * Pi;

// Four parabolas of the same steepness, each reaching 1 where it meets the next. The first ends at
// t = 1 / 2.75, where 7.5625 * t * t is 1; the second is centred on 1.5 / 2.75 and dips to 0.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.f / d) return n * t * t;
    if (t < 2.f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float PowIn(float t, int power) {
    float r = t;
    for (int i = 1; i < power; ++i) r *= t;
    return r;
}

float PowOut(float t, int power) { return 1.f - PowIn(1.f - t, power); }

// With power 2, t = 0.25 gives 0.5 squared times 0.5 = 0.125, and t = 0.75 gives 1 - 0.125 =
// 0.875.
float PowInOut(float t, int power) {
    if (t < 0.5f) return PowIn(2.f * t, power) * 0.5f;
    return 1.f - PowIn(2.f - 2.f * t, power) * 0.5f;
}

// Elastic phase shift for amplitude a and period p.
float ElasticShift(float& a, float p) {
    // Raising a through the reference makes the caller use 1 too, and keeps 1 / a within the
    // domain of asin. At a = 1 the general formula gives the same quarter period.
    if (a < 1.f) { a = 1.f; return p / 4.f; }
    return p / TwoPi * std::asin(1.f / a);
}

}  // namespace

float Easing::Evaluate(Ease ease, float t, float overshoot, float period) {
    // Pins both ends exactly: the InExpo formula at 0 would give 2^-10, about 0.001, rather than
    // 0.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    const float s = overshoot > 0.f ? overshoot : BackOvershoot;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InSine: return 1.f - std::cos(t * Pi * 0.5f);
        case Ease::OutSine: return std::sin(t * Pi * 0.5f);
        case Ease::InOutSine: return -0.5f * (std::cos(Pi * t) - 1.f);
        case Ease::InQuad: return PowIn(t, 2);
        case Ease::OutQuad: return PowOut(t, 2);
        case Ease::InOutQuad: return PowInOut(t, 2);
        case Ease::InCubic: return PowIn(t, 3);
        case Ease::OutCubic: return PowOut(t, 3);
        case Ease::InOutCubic: return PowInOut(t, 3);
        case Ease::InQuart: return PowIn(t, 4);
        case Ease::OutQuart: return PowOut(t, 4);
        case Ease::InOutQuart: return PowInOut(t, 4);
        case Ease::InQuint: return PowIn(t, 5);
        case Ease::OutQuint: return PowOut(t, 5);
        case Ease::InOutQuint: return PowInOut(t, 5);
        case Ease::InExpo: return std::exp2(10.f * t - 10.f);
        case Ease::OutExpo: return 1.f - std::exp2(-10.f * t);
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.f * t - 10.f) * 0.5f : (2.f - std::exp2(-20.f * t + 10.f)) * 0.5f;
        case Ease::InCirc: return 1.f - std::sqrt(1.f - t * t);
        case Ease::OutCirc: return std::sqrt(1.f - (t - 1.f) * (t - 1.f));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.f - std::sqrt(1.f - 4.f * t * t)) * 0.5f
                            : (std::sqrt(1.f - (2.f - 2.f * t) * (2.f - 2.f * t)) + 1.f) * 0.5f;
        case Ease::InBack: return (s + 1.f) * t * t * t - s * t * t;
        case Ease::OutBack: {
            const float u = t - 1.f;
            return 1.f + (s + 1.f) * u * u * u + s * u * u;
        }
        case Ease::InOutBack: {
            const float k = s * 1.525f;
            if (t < 0.5f) {
                const float u = 2.f * t;
                return u * u * ((k + 1.f) * u - k) * 0.5f;
            }
            const float u = 2.f * t - 2.f;
            return (u * u * ((k + 1.f) * u + k) + 2.f) * 0.5f;
        }
        case Ease::InElastic: {
            float a = overshoot > 0.f ? overshoot : 1.f;
            const float p = period > 0.f ? period : ElasticPeriod;
            const float shift = ElasticShift(a, p);
            const float u = t - 1.f;
            return -(a * std::exp2(10.f * u) * std::sin((u - shift) * TwoPi / p));
        }
        case Ease::OutElastic: {
            float a = overshoot > 0.f ? overshoot : 1.f;
            const float p = period > 0.f ? period : ElasticPeriod;
            const float shift = ElasticShift(a, p);
            return a * std::exp2(-10.f * t) * std::sin((t - shift) * TwoPi / p) + 1.f;
        }
        case Ease::InOutElastic: {
            float a = overshoot > 0.f ? overshoot : 1.f;
            const float p = period > 0.f ? period : ElasticPeriod * 1.5f;
            const float shift = ElasticShift(a, p);
            // u runs from -1 to 1. At u = 0 the wave is -1 / a, so both halves give 0.5 and the
            // curve joins without a jump.
            const float u = 2.f * t - 1.f;
            const float wave = std::sin((u - shift) * TwoPi / p);
            if (u < 0.f) return -0.5f * a * std::exp2(10.f * u) * wave;
            return 0.5f * a * std::exp2(-10.f * u) * wave + 1.f;
        }
        case Ease::InBounce: return 1.f - OutBounce(1.f - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce:
            return t < 0.5f ? (1.f - OutBounce(1.f - 2.f * t)) * 0.5f : (1.f + OutBounce(2.f * t - 1.f)) * 0.5f;
    }
    // Reached by an Ease value outside the enumerators, which then acts as Linear.
    return t;
}

}  // namespace platform
