/*
 * Pulses the items under the object with two tweens each, one up and one down, and calls Actor
 * again from its own delayed callback. bounceCount carries the progress between those calls.
 */
#include "ui/tutorial/orders/TutorialBounceAll.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "ui/tutorial/TutorialItem.h"

void TutorialBounceAll::Capture() {
    items.clear();
    for (TutorialItem* item : GetComponentsInChildren<TutorialItem>(true))
        items.emplace_back(item, item->transform()->localScale());
    captured = true;
}

void TutorialBounceAll::Actor() {
    const float half = GetTime() / 2;
    for (auto& [item, scale] : items) {
        item->transform()->SetLocalScale({info.StartScale, info.StartScale, 1});
        platform::TransformTweens::Scale(item->transform(), info.EndScale, half).SetEase(platform::Ease::Linear);
    }
    StartBase();
    Invoke([this, half] {
        for (auto& [item, scale] : items)
            platform::TransformTweens::Scale(item->transform(), info.StartScale, half).SetEase(platform::Ease::Linear);
        ++bounceCount;
        // With LoopCount 3, Actor runs at 0, half and twice half; the third callback counts to 3
        // and stops. A LoopCount of 0 still gives one bounce.
        if (bounceCount < info.LoopCount) Actor();
    }, half);
}

void TutorialBounceAll::ResetOrder() {
    // A callback left pending would start tweens again after the sizes are restored.
    CancelInvoke();
    bounceCount = 0;
    for (auto& [item, scale] : items) {
        platform::TweenManager::Kill(item->transform());
        item->transform()->SetLocalScale(scale);
    }
    TutorialOrder::ResetOrder();
}
