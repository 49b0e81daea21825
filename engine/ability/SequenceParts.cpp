/*
 * Helpers that effect sequences call for sounds, pooled objects and piece motion. Fx and Driver
 * prefer what the given AbilityManager holds and fall back to the global instance, so callers must
 * still check the result for null. No helper keeps state of its own.
 */
#include "engine/ability/SequenceParts.h"

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "core/pool/ObjectPool.h"
#include "core/sound/SoundManager.h"
#include "engine/AbilityManager.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

void SequenceParts::Play(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(clip, false, 1.0f);
}

EffectManager* SequenceParts::Fx(const AbilityManager* am) {
    return am && am->m_EffectMgr ? am->m_EffectMgr : EffectManager::Instance;
}

MatchManager* SequenceParts::Driver(const AbilityManager* am) {
    return am && am->m_MatchMgr ? am->m_MatchMgr : MatchManager::Instance();
}

void SequenceParts::ReturnToPool(platform::GameObject* object) {
    if (!object) return;
    if (ObjectPool::Instance)
        ObjectPool::Instance->Restore(object);
    else
        object->SetActive(false);
}

// The two tweens are appended, so they run in turn: peak 1.2 with half 0.1 takes 0.2 seconds. The
// end scale is 1, whatever scale the piece had before.
void SequenceParts::Pulse(Item* piece, float peak, float half) {
    if (!piece) return;
    platform::Transform* t = piece->transform();
    platform::Sequence seq = platform::TweenManager::CreateSequence(t);
    seq.Append(platform::TransformTweens::Scale(t, peak, half));
    seq.Append(platform::TransformTweens::Scale(t, 1.0f, half));
}

void SequenceParts::Lift(platform::Transform* t, float units) {
    if (!t) return;
    platform::Vector3 p = t->position();
    // Nearer the camera means a smaller z: lifting by 2 from z 0 gives -2.
    p.z -= units;
    t->SetPosition(p);
}

ColorType SequenceParts::PieceColor(const Board* board) {
    const Item* item = board ? board->m_Item.Get() : nullptr;
    return item ? item->m_Color : ColorType::None;
}
