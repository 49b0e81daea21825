/*
 * Fades a sprite, and the first text label under it, between two percentages of the opacity the
 * sprite had when captured. Capture stores that colour, Actor computes both ends from it, and
 * ResetOrder restores it.
 */
#include "ui/tutorial/orders/TutorialAlpha.h"

#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TextRenderer.h"
#include "platform/tween/TweenManager.h"

void TutorialAlpha::Capture() {
    if (auto* sr = GetComponent<platform::SpriteRenderer>()) {
        start = sr->color();
        captured = true;
    }
}

void TutorialAlpha::Actor() {
    const float a0 = start.a;
    // With a captured opacity of 0.8, a StartAlpha of 50 gives 0.4 and an EndAlpha of 0 gives 0.
    const float from = a0 * static_cast<float>(info.StartAlpha) / 100.f;
    const float to = a0 * static_cast<float>(info.EndAlpha) / 100.f;
    if (auto* sr = GetComponent<platform::SpriteRenderer>()) {
        sr->SetAlpha(from);
        platform::TweenManager::To([sr] { return sr->alpha(); }, [sr](float a) { sr->SetAlpha(a); }, to, GetTime(), sr)
            .SetEase(platform::Ease::Linear);
    }
    if (auto* label = GetComponentInChildren<platform::TextRenderer>(true)) {
        // The label uses the sprite's range, not an opacity of its own.
        label->SetAlpha(from);
        platform::TweenManager::To([label] { return label->alpha(); }, [label](float a) { label->SetAlpha(a); }, to,
                                   GetTime(), label)
            .SetEase(platform::Ease::Linear);
    }
    StartBase();
}

void TutorialAlpha::ResetOrder() {
    auto* sr = GetComponent<platform::SpriteRenderer>();
    if (!sr) return;
    // The tween goes first, or it would overwrite the restored colour on its next step.
    platform::TweenManager::Kill(sr);
    sr->SetColor(start);
    if (auto* label = GetComponentInChildren<platform::TextRenderer>(true)) {
        platform::TweenManager::Kill(label);
        label->SetAlpha(start.a);
    }
    TutorialOrder::ResetOrder();
}
