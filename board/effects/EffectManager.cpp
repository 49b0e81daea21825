#include "board/effects/EffectManager.h"

#include <algorithm>

#include "board/effects/LineEffect.h"
#include "core/pool/BaseRestore.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float TowardViewer = 2.0f;  // particle effects play this far in front of their position

platform::Transform* FieldOf(MatchManager* mm) {
    platform::GameObject* field = mm ? mm->GameField.Get() : nullptr;
    return field ? field->transform() : nullptr;
}

// The copy's own return (added to copies whose template has none).
BaseRestore* RestoreOf(platform::GameObject* object) {
    BaseRestore* restore = object->GetComponent<BaseRestore>();
    return restore ? restore : object->AddComponent<BaseRestore>();
}
}  // namespace

void EffectManager::Awake() {
    Instance = this;
    // Without art the templates are plain objects; a scene that sets its own keeps them.
    for (const std::string* name :
         {&PF_BombEffect, &PF_ButterflyEffect, &PF_SignEffect, &PF_ItemChangeEffect, &PF_BonusItemChangeEffect,
          &PF_BombBigEffect, &PF_RainbowX2Effect, &PF_RainBombEffect, &PF_RainbowEffect, &PF_LightningEffect,
          &PF_LightningEffect2, &PF_CashItemEffect, &PF_SmokeEffect})
        if (!platform::Templates::Has(*name))
            platform::Templates::Register(*name, [](platform::GameObject& root) { root.AddComponent<BaseRestore>(); });
    if (!platform::Templates::Has(PF_LineEffect))
        platform::Templates::Register(PF_LineEffect, [](platform::GameObject& root) { root.AddComponent<LineEffect>(); });
}

void EffectManager::Start() { matchMgr = MatchManager::Instance(); }

void EffectManager::Play(std::string_view templateName, platform::Vector3 pos, int index) {
    Record(templateName, pos, ColorType::None, index, ParticleTime);
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool) return;
    platform::GameObject* effect = pool->GetObject(templateName, FieldOf(matchMgr ? matchMgr : MatchManager::Instance()));
    if (!effect) return;
    effect->transform()->SetPosition(pos);
    RestoreOf(effect)->SetRestoreTime(ParticleTime);
}

// ---- special-piece and bonus effects ----------------------------------------------------------------------------

std::vector<EffectManager::Request> EffectManager::RequestsOf(std::string_view effect) const {
    std::vector<Request> out;
    for (const Request& r : Requests)
        if (r.effect == effect) out.push_back(r);
    return out;
}

void EffectManager::Record(std::string_view effect, platform::Vector3 pos, ColorType color, int index, float time) {
    Requests.push_back(Request{std::string(effect), pos, color, index, time});
}

platform::GameObject* EffectManager::PlayFor(std::string_view templateName, platform::Vector3 pos, ColorType color,
                                             float time) {
    Record(templateName, pos, color, 0, time);
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool) return nullptr;
    platform::GameObject* effect = pool->GetObject(templateName, FieldOf(matchMgr ? matchMgr : MatchManager::Instance()));
    if (!effect) return nullptr;
    effect->transform()->SetPosition({pos.x, pos.y, pos.z - TowardViewer});
    RestoreOf(effect)->SetRestoreTime(time);
    return effect;
}

void EffectManager::BombEffect(platform::Vector3 pos, ColorType color) { PlayFor(PF_BombEffect, pos, color, ParticleTime); }

platform::GameObject* EffectManager::ButterflyEffect(platform::Transform* parent, ColorType color) {
    Record(PF_ButterflyEffect, parent ? parent->position() : platform::Vector3{}, color, 0, 0);
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool || !parent) return nullptr;
    platform::GameObject* effect = pool->GetObject(PF_ButterflyEffect, parent);
    if (effect) effect->transform()->SetLocalPosition({0, 0, 0});
    return effect;
}

LineEffect* EffectManager::GetLineEffect() {
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool) return nullptr;
    return pool->GetObject<LineEffect>(PF_LineEffect, FieldOf(matchMgr ? matchMgr : MatchManager::Instance()));
}

void EffectManager::SignEffect(platform::SpriteRenderer* sprite, float /*brightness*/, float time) {
    platform::Transform* on = sprite ? sprite->transform() : nullptr;
    Record(PF_SignEffect, on ? on->position() : platform::Vector3{}, ColorType::None, 0, time);
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool || !on) return;
    if (platform::GameObject* effect = pool->GetObject(PF_SignEffect, on)) {
        effect->transform()->SetLocalPosition({0, 0, 0});
        RestoreOf(effect)->SetRestoreTime(time);
    }
}

// ---- combination, booster and blast effects ---------------------------------------------------------------------

platform::GameObject* EffectManager::GetRainbowEffect(platform::Transform* piece) {
    Record(PF_RainbowEffect, piece ? piece->position() : platform::Vector3{}, ColorType::None, 0, 0);
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool || !piece) return nullptr;
    platform::GameObject* marker = pool->GetObject(PF_RainbowEffect, piece);
    if (marker) marker->transform()->SetLocalPosition({0, 0, -TowardViewer});
    return marker;
}

platform::GameObject* EffectManager::GetLightningEffect2(platform::Vector3 pos, float depth) {
    Record(PF_LightningEffect2, pos, ColorType::None, 0, 0);
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool) return nullptr;
    platform::GameObject* sparks = pool->GetObject(PF_LightningEffect2, FieldOf(matchMgr ? matchMgr : MatchManager::Instance()));
    if (sparks) sparks->transform()->SetPosition({pos.x, pos.y, pos.z + depth});
    return sparks;
}

void EffectManager::GetLightningEffect(platform::Transform* from, platform::Transform* to, float distance, float time,
                                       float depth) {
    if (!from || !to) return;
    const platform::Vector3 a = from->position();
    const platform::Vector3 b = to->position();
    // The bolt is drawn as one stretched glow halfway between its ends.
    const platform::Vector3 mid{(a.x + b.x) / 2, (a.y + b.y) / 2, std::min(a.z, b.z) - depth};
    Record(PF_LightningEffect, b, ColorType::None, 0, time);
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool) return;
    platform::GameObject* bolt = pool->GetObject(PF_LightningEffect, FieldOf(matchMgr ? matchMgr : MatchManager::Instance()));
    if (!bolt) return;
    bolt->transform()->SetPosition(mid);
    bolt->transform()->SetLocalScale({1, distance > 0 ? distance : 1, 1});
    RestoreOf(bolt)->SetRestoreTime(time);
}
