/*
 * Lends effect objects by template name, either returned for the caller to drive or started here
 * at once. A request normally passes through Record before Lend, so it is noted even when no
 * object comes back. The overloads that take transforms build on the simpler getters, and a
 * missing object or component ends in null or in nothing happening.
 */
#include "board/effects/EffectManager.h"

#include "board/effects/LightningEffect.h"
#include "board/effects/LineEffect.h"
#include "board/effects/ParticleManager.h"
#include "board/effects/RainbowEffect.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

platform::GameObject* EffectManager::RainBombEffect() {
    Record(PF_RainbowBombEffect, {}, ColorType::None, 0, 0);
    return Lend(PF_RainbowBombEffect);
}

LightningEffect* EffectManager::GetLightningEffect() {
    Record(PF_LightningEffect, {}, ColorType::None, 0, 0);
    platform::GameObject* effect = Lend(PF_LightningEffect);
    return effect ? effect->GetComponent<LightningEffect>() : nullptr;
}

platform::GameObject* EffectManager::GetRainbowEffect(platform::Vector3 pos) {
    Record(PF_RainbowEffect, pos, ColorType::None, 0, 0);
    platform::GameObject* marker = Lend(PF_RainbowEffect);
    if (marker) marker->transform()->SetPosition(pos);
    return marker;
}

ParticleManager* EffectManager::GetLightningEffect2() {
    Record(PF_LightningEffect2, {}, ColorType::None, 0, 0);
    platform::GameObject* effect = Lend(PF_LightningEffect2);
    return effect ? effect->GetComponent<ParticleManager>() : nullptr;
}

LineEffect* EffectManager::GetLineEffect() {
    platform::GameObject* effect = Lend(PF_LineEffect);
    return effect ? effect->GetComponent<LineEffect>() : nullptr;
}

// Records the request under PF_RainBombEffect but borrows from the PF_RainbowBombEffect template,
// so the recorded name is not the template's name.
void EffectManager::RainBombEffect(platform::Vector3 pos) {
    Record(PF_RainBombEffect, pos, ColorType::None, 0, 0);
    platform::GameObject* spark = Lend(PF_RainbowBombEffect);
    ParticleManager* pm = spark ? spark->GetComponent<ParticleManager>() : nullptr;
    if (!pm) return;
    // Subtracting TowardViewer from z brings the spark in front of what stands at pos.
    spark->transform()->SetPosition({pos.x, pos.y, pos.z - TowardViewer});
    pm->playAndRestore(true);
}

// The position overload records and places the marker; this one then ties it to the piece through
// m_item. A marker without a RainbowEffect is still returned, only placed.
platform::GameObject* EffectManager::GetRainbowEffect(platform::Transform* piece) {
    if (!piece) return nullptr;
    platform::GameObject* marker = GetRainbowEffect(piece->position());
    if (marker)
        if (RainbowEffect* ride = marker->GetComponent<RainbowEffect>()) ride->m_item = piece->gameObject();
    return marker;
}

platform::GameObject* EffectManager::GetLightningEffect2(platform::Vector3 pos, float depth) {
    ParticleManager* pm = GetLightningEffect2();
    if (!pm) return nullptr;
    pm->Play_Loop_Start(pos, depth);
    return pm->gameObject();
}

// Both ends are checked before anything is recorded or lent, so a null end leaves no trace.
void EffectManager::GetLightningEffect(platform::Transform* from, platform::Transform* to, float distance, float time,
                                       float depth) {
    if (!from || !to) return;
    if (LightningEffect* bolt = GetLightningEffect())
        bolt->SetInfo(from->gameObject(), to->gameObject(), distance, time, depth);
}
