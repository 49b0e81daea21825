/*
 * Plays an item's frame animation so that its length fits the order's time. Capture remembers the
 * loop setting, Actor overrides it together with the frame rate, and ResetOrder puts it back.
 */
#include "ui/tutorial/orders/TutorialAnimating.h"

#include <cmath>

#include "platform/object/GameObject.h"
#include "ui/tutorial/TutorialAnimation.h"

void TutorialAnimating::Capture() {
    if (auto* anim = GetComponent<TutorialAnimation>()) {
        startLoop = anim->loop;
        captured = true;
    }
}

// Twelve frames in 2 seconds give 6, or 12 for ping-pong; backward play makes it negative. The
// fraction is cut before Speed multiplies: 10 frames in 4 seconds at Speed 3 give 2 * 3 = 6.
// Returns 0 without an animation or a positive time.
int TutorialAnimating::FrameRate() const {
    const auto* anim = GetComponent<TutorialAnimation>();
    const float t = GetTime();
    if (!anim || t <= 0) return 0;
    const float r = static_cast<float>(anim->frameCount()) / t;
    const int s = info.isBackPlay ? -info.Speed : info.Speed;
    return static_cast<int>(std::trunc(info.isPingPong ? 2 * r : r)) * s;
}

void TutorialAnimating::Actor() {
    if (auto* anim = GetComponent<TutorialAnimation>()) {
        anim->loop = info.isLoopPlay;
        anim->framesPerSecond = FrameRate();
        // Backward play has to begin on the last frame.
        if (!info.isPingPong && info.isBackPlay) anim->SetFrame(anim->frameCount() - 1);
        anim->Play();
        if (info.isPingPong)
            Invoke("PingPong", [this] {
                if (auto* a = GetComponent<TutorialAnimation>()) {
                    a->framesPerSecond = FrameRate();
                    a->Play();
                }
            }, GetTime() / 2);
    }
    StartBase();
}

void TutorialAnimating::ResetOrder() {
    // Cancelled first, so a pending halfway call cannot start the animation again after the reset.
    CancelInvoke("PingPong");
    if (auto* anim = GetComponent<TutorialAnimation>()) {
        anim->ResetToBeginning();
        anim->loop = startLoop;
    }
    TutorialOrder::ResetOrder();
}
