/*
 * Fades a whole object by running one linear tween per sprite, all with the same duration. Capture
 * collects the sprites, hidden ones included, and Actor and ResetOrder work on that list, so
 * sprites added afterwards are not touched.
 */
#include "ui/tutorial/orders/TutorialAlphaAll.h"

#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TweenManager.h"

void TutorialAlphaAll::Capture() {
    sprites = GetComponentsInChildren<platform::SpriteRenderer>(true);
    captured = true;
}

void TutorialAlphaAll::Actor() {
    const float to = info.isEnable ? 1.f : 0.f;
    for (platform::SpriteRenderer* sr : sprites) {
        // Starts at the opposite end: fading in runs from 0 to 1, whatever opacity the sprite had
        // before.
        sr->SetAlpha(1.f - to);
        platform::TweenManager::To([sr] { return sr->alpha(); }, [sr](float a) { sr->SetAlpha(a); }, to, GetTime(), sr)
            .SetEase(platform::Ease::Linear);
    }
    StartBase();
}

void TutorialAlphaAll::ResetOrder() {
    for (platform::SpriteRenderer* sr : sprites) {
        platform::TweenManager::Kill(sr);
        sr->SetAlpha(info.isEnable ? 1.f : 0.f);
    }
    TutorialOrder::ResetOrder();
}
