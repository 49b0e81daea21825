/*
 * Tweens the resolved targets onto this object and hides their sprites when the shared steps end.
 * FindNextOrder has to fill targets before Capture runs, because starts is matched to targets by
 * index.
 */
#include "ui/tutorial/orders/TutorialMatching.h"

#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "ui/tutorial/TutorialItem.h"
#include "ui/tutorial/TutorialManagerEditor.h"
#include "ui/tutorial/orders/TutorialProduce.h"

void TutorialMatching::FindNextOrder() {
    TutorialOrder::FindNextOrder();
    targets.clear();
    // An ID that finds no item is skipped, so targets can be shorter than TargetObjectIDs.
    if (TutorialManagerEditor* player = TutorialManagerEditor::Instance)
        for (int id : info.TargetObjectIDs)
            if (TutorialItem* t = player->FindIDToItem(id)) targets.push_back(t);
}

std::string TutorialMatching::AddData() const {
    TutorialTargetParticlesInfo out = info;
    out.TargetObjectIDs.clear();
    // Written from the items themselves, so an item whose ID has changed is saved under its
    // present one.
    for (const TutorialItem* t : targets) out.TargetObjectIDs.push_back(t->ID);
    return DataManager::Serialize(out);
}

void TutorialMatching::Capture() {
    starts.clear();
    for (TutorialItem* t : targets) starts.push_back(t->transform()->localPosition());
    captured = true;
}

void TutorialMatching::Actor() {
    const platform::Vector3 at = transform()->position();
    for (TutorialItem* t : targets) {
        const platform::Vector3 p = t->transform()->position();
        // Each target keeps its own z, so only x and y meet.
        platform::TransformTweens::Move(t->transform(), {at.x, at.y, p.z}, GetTime()).SetEase(platform::Ease::Linear);
    }
    StartBase();
}

// The tweens last the same GetTime as the wait in Co_Base, so the sprites go as the targets
// arrive.
void TutorialMatching::OnBaseEnd() {
    for (TutorialItem* t : targets)
        if (platform::SpriteRenderer* sr = t->Sprite()) sr->SetEnabled(false);
}

void TutorialMatching::ResetOrder() {
    for (size_t i = 0; i < targets.size(); ++i) {
        TutorialItem* t = targets[i];
        platform::TweenManager::Kill(t->transform());
        if (!t->GetComponent<TutorialProduce>())
            if (platform::SpriteRenderer* sr = t->Sprite()) sr->SetEnabled(true);
        // A reset before any capture finds starts empty and leaves the positions alone.
        if (i < starts.size()) t->transform()->SetLocalPosition(starts[i]);
    }
    TutorialOrder::ResetOrder();
}
