/*
 * Places a pooled copy, runs its frame animation from the start, and calls SetRestoreTime(0) once
 * that animation has disabled itself and no invoke is pending.
 */
#include "board/effects/SprAnimManager.h"

#include "board/effects/SpriteFrameAnimation.h"
#include "platform/object/Transform.h"

void SprAnimManager::Awake() { spranim = GetComponent<SpriteFrameAnimation>(); }

void SprAnimManager::Play(platform::Vector3 pos) {
    transform()->SetPosition(pos);
    if (!spranim) return;
    spranim->ResetToBeginning();
    spranim->Play();
}

void SprAnimManager::Update() {
    if (spranim && !spranim->enabled() && !IsInvoking()) SetRestoreTime(0);
}
