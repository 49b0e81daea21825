#include "board/effects/EffectManager.h"

#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"

void EffectManager::Start() { matchMgr = MatchManager::Instance(); }

void EffectManager::Play(std::string_view templateName, platform::Vector3 pos, int /*index*/) {
    ObjectPool* pool = ObjectPool::Instance;
    if (!pool) return;
    MatchManager* mm = matchMgr ? matchMgr : MatchManager::Instance();
    platform::GameObject* field = mm ? mm->GameField.Get() : nullptr;
    platform::GameObject* effect = pool->GetObject(templateName, field ? field->transform() : nullptr);
    if (!effect) return;
    effect->transform()->SetPosition(pos);
}
