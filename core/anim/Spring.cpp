/*
 * Squashes the object by tweening its Y scale down and then up from one coroutine, and restores
 * the whole remembered scale on switch-off.
 */
#include "core/anim/Spring.h"

#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"

using platform::TransformTweens;
using platform::WaitSeconds;

void Spring::Awake() {
    m_StartScale = transform()->localScale();
    remembered = true;
}

void Spring::Actor() {
    if (!CanRun() || m_IsPlay) return;
    m_IsPlay = true;
    StartCoroutine(Cycle());
}

platform::Routine Spring::Cycle() {
    while (true) {
        co_await WaitSeconds(RepeatTime);
        TransformTweens::ScaleY(transform(), MinScale, RepeatTime).SetTarget(TweenTarget());
        // Gives the dip its full duration before the rise starts on the same axis.
        co_await WaitSeconds(RepeatTime);
        TransformTweens::ScaleY(transform(), MaxScale, RepeatTime).SetTarget(TweenTarget());
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
        // With a zero delay, the wait at the top of the loop still covers the rise.
        co_await WaitSeconds(DelayTime);
    }
}

void Spring::OnSwitchedOff() {
    if (remembered) transform()->SetLocalScale(m_StartScale);
}
