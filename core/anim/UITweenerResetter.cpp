/*
 * Gathers the object's tweeners once in `Awake`, together with its placement if wanted, so that
 * `Play` can run them as a group and `OnDisable` can undo their effect. Tweeners added later are
 * not picked up.
 */
#include "core/anim/UITweenerResetter.h"

#include "platform/object/Transform.h"
#include "platform/widgets/tweeners/UITweener.h"

void UITweenerResetter::Awake() {
    if (usingDefault) {
        defaultPosition = transform()->localPosition();
        defaultScale = transform()->localScale();
        // Only the Z angle is remembered, and only Z is written back.
        defaultRotation = {0, 0, transform()->localEulerZ()};
    }
    const platform::GameObject* o = gameObject();
    for (int i = 0; i < o->componentCount(); ++i) {
        if (auto* t = dynamic_cast<platform::UITweener*>(o->GetComponentAt(i))) Tweeners.emplace_back(t);
    }
}

void UITweenerResetter::Play(bool withReset) {
    for (const auto& ref : Tweeners) {
        platform::UITweener* t = ref.Get();
        if (!t) continue;
        if (withReset) t->ResetToBeginning();
        t->PlayForward();
    }
}

void UITweenerResetter::OnDisable() {
    for (const auto& ref : Tweeners) {
        if (platform::UITweener* t = ref.Get()) t->ResetToBeginning();
    }
    // Comes after the tweener resets, so the saved placement is the last one written.
    if (usingDefault) {
        transform()->SetLocalPosition(defaultPosition);
        transform()->SetLocalScale(defaultScale);
        transform()->SetLocalEulerZ(defaultRotation.z);
    }
}
