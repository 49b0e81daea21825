/*
 * Sets the object to StartScale and tweens the chosen axes through Axes, which both halves of a
 * ping-pong share.
 */
#include "ui/tutorial/orders/TutorialScale.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

void TutorialScale::Capture() {
    startScale = transform()->localScale();
    captured = true;
}

void TutorialScale::Axes(float to, float time) {
    if (info.X) platform::TransformTweens::ScaleX(transform(), to, time).SetEase(platform::Ease::Linear);
    if (info.Y) platform::TransformTweens::ScaleY(transform(), to, time).SetEase(platform::Ease::Linear);
}

void TutorialScale::Actor() {
    // This sets all three axes, so an axis switched off in info, and z, stay at StartScale until
    // the reset.
    transform()->SetLocalScale({info.StartScale, info.StartScale, info.StartScale});
    if (info.isPingPong) {
        const float half = GetTime() / 2;
        Axes(info.EndScale, half);
        // With a GetTime of 2, growth takes 1 and the way back starts at 1.
        Invoke("PingPong", [this, half] { Axes(info.StartScale, half); }, half);
    } else {
        Axes(info.EndScale, GetTime());
    }
    StartBase();
}

void TutorialScale::ResetOrder() {
    // startScale is not a real size before Capture.
    if (!captured) return;
    CancelInvoke("PingPong");
    platform::TweenManager::Kill(transform());
    transform()->SetLocalScale(startScale);
    TutorialOrder::ResetOrder();
}
