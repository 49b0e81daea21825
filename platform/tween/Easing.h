#pragma once

namespace platform {

// The standard easing curves. Each maps normalised time t in [0, 1] to progress, 0 at t = 0 and 1 at t = 1
// (Back and Elastic overshoot in between).
enum class Ease {
    Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InElastic, OutElastic, InOutElastic,
    InBounce, OutBounce, InOutBounce,
};

class Easing {
public:
    // Default overshoot of the Back curves.
    static constexpr float BackOvershoot = 1.70158f;
    // Default period of the Elastic curves (InOutElastic uses 1.5 times it).
    static constexpr float ElasticPeriod = 0.3f;

    // Progress of `ease` at t (clamped to [0, 1]). `overshoot` is the Back overshoot or the Elastic amplitude and
    // `period` the Elastic period; a value of 0 or less selects the default.
    static float Evaluate(Ease ease, float t, float overshoot = 0.f, float period = 0.f);
};

}  // namespace platform
