/*
 * One coroutine runs the whole hop: delay, squash, rise, fall and a second squash timed to end
 * with the fall. As in a bounce, the moves are relative, so UpMove and DownMove must match to land
 * at the start.
 */
#include "core/anim/Jump.h"

#include "core/anim/Spring.h"
#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"

using platform::TransformTweens;
using platform::WaitSeconds;

void Jump::Awake() {
    spring = GetComponent<Spring>();
    m_StartPos = transform()->localPosition();
    remembered = true;
}

void Jump::Actor() {
    if (!CanRun() || m_IsPlay || !spring) return;
    m_IsPlay = true;
    StartCoroutine(Cycle());
}

void Jump::Squash() {
    if (Spring* s = spring.Get()) s->Actor();
}

platform::Routine Jump::Cycle() {
    while (true) {
        co_await WaitSeconds(DelayTime);
        Squash();
        const float squash = spring ? 2.f * spring->RepeatTime : 0.f;
        co_await WaitSeconds(squash);
        TransformTweens::LocalMoveY(transform(), static_cast<float>(UpMove), RepeatTime)
            .SetRelative()
            .SetSnapping(Snapping)
            .SetTarget(TweenTarget());
        co_await WaitSeconds(RepeatTime);
        TransformTweens::LocalMoveY(transform(), -static_cast<float>(DownMove), RepeatTime)
            .SetRelative()
            .SetSnapping(Snapping)
            .SetTarget(TweenTarget());
        // The second squash overlaps the end of the fall: with RepeatTime 0.6 and a squash of 0.2,
        // it starts 0.4 seconds in. The spring's RepeatTime must not exceed half of this one, or
        // the wait turns negative.
        co_await WaitSeconds(RepeatTime - squash);
        Squash();
        co_await WaitSeconds(squash);
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
    }
}

void Jump::OnSwitchedOff() {
    if (remembered) transform()->SetLocalPosition(m_StartPos);
}
