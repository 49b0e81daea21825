/*
 * Crosses two objects over in world space while this one swells and settles. FindNextOrder has to
 * resolve target before Capture, or targetPos is never recorded and the reset would move the
 * target to a wrong place. The scale steps run even without a target.
 */
#include "ui/tutorial/orders/TutorialSwap.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialManagerEditor.h"

void TutorialSwap::FindNextOrder() {
    TutorialOrder::FindNextOrder();
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    target = player && info.TargetID >= 0 ? player->FindIDToItem(info.TargetID) : nullptr;
}

std::string TutorialSwap::AddData() const {
    TutorialSwapInfo out = info;
    if (target) out.TargetID = target->ID;
    return DataManager::Serialize(out);
}

void TutorialSwap::Capture() {
    startPos = transform()->localPosition();
    startScale = transform()->localScale();
    if (target) targetPos = target->transform()->localPosition();
    captured = true;
}

void TutorialSwap::Actor() {
    platform::Transform* t = transform();
    const float time = GetTime();
    // Both positions are read before either object moves, so each heads for the other's starting
    // point.
    const platform::Vector3 own = t->position();
    if (target) {
        const platform::Vector3 other = target->transform()->position();
        platform::TransformTweens::Move(target->transform(), {own.x, own.y, other.z}, time).SetEase(platform::Ease::Linear);
        // With own z at 0 the object travels and ends at z -1, while the target keeps its own z.
        // The reset brings the old z back through startPos.
        t->SetPosition({own.x, own.y, own.z - 1});
        platform::TransformTweens::Move(t, {other.x, other.y, own.z - 1}, time).SetEase(platform::Ease::Linear);
    }
    const platform::Vector3 s = t->localScale();
    // Grow is relative and Settle absolute: a size of 1 rises to 1.2 by half time and then goes to
    // 1.39, and any other starting size ends at 1.39 too.
    platform::TransformTweens::Scale(t, {s.x * Grow, s.y * Grow, s.z * Grow}, time / 2).SetEase(platform::Ease::Linear);
    Invoke("SizeDown", [this, time] {
        platform::TransformTweens::Scale(transform(), Settle, time / 2).SetEase(platform::Ease::Linear);
    }, time / 2);
    StartBase();
}

void TutorialSwap::ResetOrder() {
    if (!captured) return;
    // Otherwise a pending SizeDown would scale the object again after its size is restored.
    CancelInvoke("SizeDown");
    platform::TweenManager::Kill(transform());
    transform()->SetLocalPosition(startPos);
    transform()->SetLocalScale(startScale);
    if (target) {
        platform::TweenManager::Kill(target->transform());
        target->transform()->SetLocalPosition(targetPos);
    }
    TutorialOrder::ResetOrder();
}
