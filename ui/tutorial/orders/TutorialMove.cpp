/*
 * Slides the object in local space to a fixed point or to another item, with an optional shrink
 * over the same time. The target pointer comes from FindNextOrder and wins over X and Y when it is
 * set.
 */
#include "ui/tutorial/orders/TutorialMove.h"

#include "platform/object/GameObject.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialManagerEditor.h"

namespace {
constexpr float Smalling = 0.8f;
}

void TutorialMove::Capture() {
    startPos = transform()->localPosition();
    startScale = transform()->localScale();
    captured = true;
}

void TutorialMove::FindNextOrder() {
    TutorialOrder::FindNextOrder();
    TutorialManagerEditor* player = TutorialManagerEditor::Instance;
    // A negative TargetID means no target, and the move then uses X and Y.
    target = player && info.TargetID >= 0 ? player->FindIDToItem(info.TargetID) : nullptr;
}

std::string TutorialMove::AddData() const {
    TutorialMoveInfo out = info;
    if (target) out.TargetID = target->ID;
    return DataManager::Serialize(out);
}

void TutorialMove::Actor() {
    // Read once per play, so a target that moves later is not followed. The local position is used
    // unconverted, so both objects need the same parent space to meet.
    const platform::Vector3 goal = target ? target->transform()->localPosition() : platform::Vector3{info.X, info.Y, 0};
    platform::Transform* t = transform();
    if (info.UseSmalling) {
        const platform::Vector3 s = t->localScale();
        platform::TransformTweens::Scale(t, {s.x * Smalling, s.y * Smalling, s.z * Smalling}, GetTime())
            .SetEase(platform::Ease::Linear);
    }
    platform::TransformTweens::LocalMove(t, {goal.x, goal.y, t->localPosition().z}, GetTime()).SetEase(platform::Ease::Linear);
    StartBase();
}

void TutorialMove::ResetOrder() {
    // startPos and startScale hold no real start state before Capture.
    if (!captured) return;
    platform::TweenManager::Kill(transform());
    transform()->SetLocalPosition(startPos);
    // The shrink of UseSmalling is undone too, or every loop would start smaller.
    transform()->SetLocalScale(startScale);
    TutorialOrder::ResetOrder();
}
