#include "board/effects/EffectManager.h"

#include "core/pool/BaseRestore.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"

namespace {
constexpr float SwitchShineTime = 1.0f;

// Without art a template is a plain object that returns itself; a scene that registers its own keeps it.
void EnsureTemplate(const std::string& name) {
    if (!platform::Templates::Has(name))
        platform::Templates::Register(name, [](platform::GameObject& root) { root.AddComponent<BaseRestore>(); });
}
}  // namespace

void EffectManager::SwitchEffect(platform::Vector3 pos) {
    EnsureTemplate(PF_DefaultEffect);
    PlayFor(PF_DefaultEffect, pos, ColorType::None, SwitchShineTime);
}

void EffectManager::BigBrustEffect(platform::Vector3 pos) {
    EnsureTemplate(PF_BigBrustEffect);
    PlayFor(PF_BigBrustEffect, pos, ColorType::None, ParticleTime);
}
