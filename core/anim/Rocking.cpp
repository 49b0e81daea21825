/*
 * Swings the target by starting two Z rotation tweens per cycle, first to the minimum angle and
 * then to the maximum. The tweens are not awaited, so the waits between them set the rhythm: 0.1 +
 * 1 + 1 = 2.1 s per loop by default.
 */
#include "core/anim/Rocking.h"

#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"

using platform::WaitSeconds;

void Rocking::Awake() {
    m_StartPos = transform()->localPosition();
    remembered = true;
}

void Rocking::OnFirstRun() {
    if (!Terget) Terget = gameObject();
}

void Rocking::Actor() {
    if (!CanRun() || m_IsPlay) return;
    m_IsPlay = true;
    StartCoroutine(Cycle());
}

platform::Routine Rocking::Cycle() {
    while (true) {
        co_await WaitSeconds(DelayTime);
        co_await WaitSeconds(RepeatTime);
        if (platform::GameObject* t = Terget.Get()) {
            platform::TransformTweens::LocalRotateZ(t->transform(), static_cast<float>(RotateZ_Min), RepeatTime)
                .SetTarget(TweenTarget());
        }
        co_await WaitSeconds(RepeatTime);
        // Looked up again because the target may have gone during the wait.
        if (platform::GameObject* t = Terget.Get()) {
            platform::TransformTweens::LocalRotateZ(t->transform(), static_cast<float>(RotateZ_Max), RepeatTime)
                .SetTarget(TweenTarget());
        }
        if (!IsLoop) {
            m_IsPlay = false;
            co_return;
        }
    }
}

void Rocking::OnSwitchedOff() {
    // Without the flag, a switch-off before `Awake` would apply a position that was never
    // captured.
    if (remembered) transform()->SetLocalPosition(m_StartPos);
}
