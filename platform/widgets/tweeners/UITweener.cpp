/*
 * Moves a factor between 0 and 1 over `duration`, after an optional delay, and hands its eased
 * form to the derived tween. `Update` spends the frame's time on the delay first and passes the
 * rest to `Advance`, which applies the style at the ends and samples. `Play` leaves the factor
 * where it stands, while `ResetToBeginning` rewinds it for the current direction and arms the
 * delay again.
 */
#include "platform/widgets/tweeners/UITweener.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Tintable.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
// Frame times are sums of float steps: an end closer than this counts as reached.
constexpr double EndSlack = 1e-6;
}  // namespace

void UITweener::Play(bool forward) {
    dir = forward ? Direction::Forward : Direction::Reverse;
    SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    waiting = true;
    factor = dir == Direction::Reverse ? 1.0 : 0.0;
    Sample(static_cast<float>(factor), false);
}

void UITweener::Sample(float f, bool isFinished) {
    const float clamped = std::clamp(f, 0.f, 1.f);
    OnUpdate(Easing::Evaluate(ease, clamped), isFinished);
}

void UITweener::Update() {
    double dt = Time::deltaTime();
    if (waiting) {
        waiting = false;
        delayLeft = delay;
    }
    if (delayLeft > 0) {
        delayLeft -= dt;
        if (delayLeft > EndSlack) return;
        // Time beyond the delay goes to the tween: 0.01 left and a frame of 0.03 give 0.02.
        dt = std::max(0.0, -delayLeft);
        delayLeft = 0;
    }
    Advance(dt);
}

void UITweener::Advance(double dt) {
    const double step = duration > 0 ? dt / duration : 2.0;
    const double sign = dir == Direction::Forward ? 1.0 : -1.0;
    factor += sign * step;

    if (style == Style::Once) {
        if (duration <= 0 || (sign > 0 ? factor >= 1.0 - EndSlack : factor <= EndSlack)) {
            factor = sign > 0 ? 1.0 : 0.0;
            Sample(static_cast<float>(factor), true);
            // Disabled before the callbacks run, so that one of them can call `Play` and leave the
            // tween enabled.
            SetEnabled(false);
            // Copy: a callback may change the list.
            const auto callbacks = onFinished;
            for (const auto& fn : callbacks) {
                if (fn) fn();
            }
            return;
        }
    } else if (duration <= 0) {
        factor = 1.0;
    } else if (style == Style::Loop) {
        // Keeps the fraction: 1.25 goes on from 0.25, and in reverse -0.25 from 0.75.
        if (factor > 1.0 + EndSlack) factor -= std::floor(factor);
        if (factor < -EndSlack) factor -= std::floor(factor);
    } else {
        // Ping-pong: reflect off either end and turn the direction.
        while (factor > 1.0 + EndSlack || factor < -EndSlack) {
            if (factor > 1.0) {
                // 1.2 becomes 0.8 on the way back; the loop repeats when a frame outlasts the
                // duration.
                factor = 2.0 - factor;
                dir = Direction::Reverse;
            } else {
                factor = -factor;
                dir = Direction::Forward;
            }
        }
    }
    factor = std::clamp(factor, 0.0, 1.0);
    Sample(static_cast<float>(factor), false);
}

Tintable* UITweener::FindTintable() const {
    const GameObject* o = gameObject();
    if (!o) return nullptr;
    for (int i = 0; i < o->componentCount(); ++i) {
        if (auto* t = dynamic_cast<Tintable*>(o->GetComponentAt(i))) return t;
    }
    return nullptr;
}

}  // namespace platform
