/*
 * Plays the effects of single pieces: swaps, bursts, bombs, butterflies and signs. Each request is
 * recorded first, then a template is lent and its component told to play, and a missing object or
 * component silently ends the request. The swap, burst and bomb methods stop after recording when
 * Unseen() holds; the butterfly, chameleon, bottle and sign methods do not ask.
 */
#include "board/effects/EffectManager.h"

#include "board/effects/ItemEffect.h"
#include "board/effects/ParticleManager.h"
#include "board/effects/SignEffect.h"
#include "board/effects/SprAnimManager.h"
#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float CollectionScale = 0.2f;
}

void EffectManager::SwitchEffect(platform::Vector3 pos) {
    Record(PF_DefaultEffect, pos, ColorType::None, 0, ItemEffect::SwitchTime);
    if (Unseen()) return;
    if (platform::GameObject* effect = Lend(PF_DefaultEffect))
        if (ItemEffect* item = effect->GetComponent<ItemEffect>()) item->SwitchEffect(pos);
}

// The shared path of the two tinted burst methods: request only names the record, while the object
// comes from PF_DefaultEffect, whose ItemEffect picks the tint.
void EffectManager::Burst(std::string_view request, platform::Vector3 pos, ColorType color) {
    Record(request, pos, color, 0, ItemEffect::BurstTime);
    if (Unseen()) return;
    if (platform::GameObject* effect = Lend(PF_DefaultEffect))
        if (ItemEffect* item = effect->GetComponent<ItemEffect>()) item->BurstEffect(pos, color);
}

void EffectManager::BrustEffect(platform::Vector3 pos, ColorType color) { Burst(PF_BrustEffect, pos, color); }

void EffectManager::BrustEffet_NotPiece(platform::Vector3 pos, ColorType color) {
    Burst(PF_BrustEffet_NotPiece, pos, color);
}

void EffectManager::BrustEffect_CollectionEffect(platform::Vector3 pos) {
    Record(PF_NormalEffect, pos, ColorType::None, 0, 0);
    if (Unseen()) return;
    platform::GameObject* effect = Lend(PF_NormalEffect);
    if (!effect) return;
    effect->transform()->SetLocalScale({CollectionScale, CollectionScale, CollectionScale});
    if (ParticleManager* pm = effect->GetComponent<ParticleManager>()) pm->Play(pos, 0, -TowardViewer);
}

void EffectManager::BombEffect(platform::Vector3 pos, ColorType color) {
    Record(PF_BombEffect, pos, color, 0, 0);
    if (Unseen()) return;
    PlayTinted(PF_BombEffect, pos, BombColor(color));
}

void EffectManager::TimeBombEffect(platform::Vector3 pos, ColorType color) {
    // The numeric colour minus one is both recorded and passed to Play, so a colour with value 1
    // gives 0. BombColor tints only the second effect, PF_TimeBombEffect2.
    Record(PF_TimeBombEffect, pos, color, static_cast<int>(color) - 1, 0);
    if (Unseen()) return;
    if (platform::GameObject* effect = Lend(PF_TimeBombEffect))
        if (ParticleManager* pm = effect->GetComponent<ParticleManager>())
            pm->Play(pos, static_cast<int>(color) - 1, -TowardViewer);
    PlayTinted(PF_TimeBombEffect2, pos, BombColor(color));
}

platform::GameObject* EffectManager::ButterflyEffect(platform::Transform* parent, ColorType color) {
    // Recorded before the null check, so a missing parent still leaves a record, with a default
    // position.
    Record(PF_ButterflyEffect, parent ? parent->position() : platform::Vector3{}, color, 0, 0);
    if (!parent) return nullptr;
    ParticleManager* pm = PlayTinted(PF_ButterflyEffect, parent->position(), GetColor(color));
    if (!pm) return nullptr;
    // Reparenting comes after the play at the world position; the zero local position then pins
    // the effect to the parent's origin, so it moves along with the parent.
    pm->transform()->SetParent(parent);
    pm->transform()->SetLocalPosition({0, 0, 0});
    return pm->gameObject();
}

void EffectManager::ChameleonEffect(platform::Vector3 pos) {
    Record(PF_ChameleonEffect, pos, ColorType::None, 0, 0);
    if (platform::GameObject* effect = Lend(PF_ChameleonEffect))
        if (SprAnimManager* anim = effect->GetComponent<SprAnimManager>()) anim->Play(pos);
}

ParticleManager* EffectManager::BottleShine(platform::Vector3 pos, ColorType color) {
    Record(PF_BottleShine, pos, color, 0, 0);
    return PlayTinted(PF_BottleShine, pos, GetColor(color));
}

void EffectManager::SignEffect(platform::SpriteRenderer* sprite, float brightness, float time) {
    platform::Transform* on = sprite ? sprite->transform() : nullptr;
    Record(PF_SignEffect, on ? on->position() : platform::Vector3{}, ColorType::None, 0, time);
    if (!on) return;
    // The leading :: names the component class, because inside EffectManager the plain name
    // SignEffect finds this method.
    if (platform::GameObject* effect = Lend(PF_SignEffect))
        if (::SignEffect* sign = effect->GetComponent<::SignEffect>()) sign->Play(sprite, brightness, time);
}
