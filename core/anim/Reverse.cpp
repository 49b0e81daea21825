/*
 * Imitates a turn in a flat view by tweening an angle and writing its cosine into the X scale at
 * every tween step. `Actor` starts the coroutine unless a cycle is already marked as running. The
 * coroutine picks the side opposite to the current one.
 */
#include "core/anim/Reverse.h"

#include <cmath>
#include <numbers>

#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TweenManager.h"

namespace {
constexpr float Back = 180.f;
constexpr float Front = 0.f;
}  // namespace

void Reverse::Awake() { widthScale = transform()->localScale().x; }

float Reverse::localEulerY() const {
    // `fmod` keeps the sign of its first argument: -90 stays -90 and becomes 270 here.
    const float a = std::fmod(angleY, 360.f);
    return a < 0 ? a + 360.f : a;
}

void Reverse::SetLocalEulerY(float degrees) {
    angleY = degrees;
    platform::Vector3 s = transform()->localScale();
    s.x = widthScale * std::cos(degrees * std::numbers::pi_v<float> / 180.f);
    transform()->SetLocalScale(s);
}

void Reverse::Actor() {
    if (!CanRun() || m_IsPlay) return;
    m_IsPlay = true;
    StartCoroutine(Cycle());
}

platform::Routine Reverse::Cycle() {
    while (true) {
        co_await platform::WaitSeconds(RepeatTime);
        const float from = localEulerY();
        const float to = from == Back ? Front : Back;
        angleY = from;
        platform::TweenManager::To<float>([this] { return angleY; }, [this](float a) { SetLocalEulerY(a); }, to,
                                          RepeatTime, TweenTarget());
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
        // The turn is not awaited; this pause and the next wait, 1.1 s by default, leave room for
        // its 0.1 s.
        co_await platform::WaitSeconds(DelayTime);
    }
}
