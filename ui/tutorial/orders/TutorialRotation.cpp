/*
 * Sets the object to RotateZ_Start and tweens its z angle towards RotateZ_End. startAngle is the
 * angle from before the first play, and the reset returns to it rather than to RotateZ_Start.
 */
#include "ui/tutorial/orders/TutorialRotation.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

void TutorialRotation::Capture() {
    startAngle = transform()->localEulerZ();
    captured = true;
}

void TutorialRotation::Actor() {
    platform::Transform* t = transform();
    t->SetLocalEulerZ(static_cast<float>(info.RotateZ_Start));
    const float end = static_cast<float>(info.RotateZ_End);
    // With ping-pong and a GetTime of 2, span is 1: the callback fires at 1 and its tween ends at
    // 2, together with the shared wait.
    const float span = info.isPingPong ? GetTime() / 2 : GetTime();
    platform::TransformTweens::LocalRotateZ(t, end, span, platform::RotateMode::Beyond360).SetEase(platform::Ease::Linear);
    if (info.isPingPong)
        Invoke("PingPong", [this, end, span] {
            platform::TransformTweens::LocalRotateZ(transform(), end, span, platform::RotateMode::Beyond360)
                .SetEase(platform::Ease::Linear);
        }, span);
    StartBase();
}

void TutorialRotation::ResetOrder() {
    CancelInvoke("PingPong");
    platform::TweenManager::Kill(transform());
    transform()->SetLocalEulerZ(startAngle);
    TutorialOrder::ResetOrder();
}
