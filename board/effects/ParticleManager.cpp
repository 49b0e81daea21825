/*
 * Restarts a bundle of particle systems as one effect and works out when the pooled copy can go
 * back. The one-shot plays stop the systems, apply their placement or look, start them and then
 * call ScheduleEnd, so settings are in place before emission begins. Looping plays skip that last
 * step and stay out until Play_Loop_Stop or Restore is called.
 */
#include "board/effects/ParticleManager.h"

#include <algorithm>
#include <string>

#include "core/pool/ObjectPool.h"
#include "core/util/Debug.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"

namespace {
constexpr float ShrunkScale = 0.3f;
}

void ParticleManager::StopAll() {
    for (platform::ParticleSystem* ps : m_ListParticle)
        if (ps) ps->Stop(true);
}

void ParticleManager::PlayAll() {
    for (platform::ParticleSystem* ps : m_ListParticle)
        if (ps) ps->Play();
}

void ParticleManager::ScheduleEnd() {
    DestroyItem = 0;
    // A particle born at the end of the duration still lives its full lifetime, so the two are
    // added: systems of 1 + 0.5 s and 0.8 + 1.2 s give a return after 2 s.
    for (platform::ParticleSystem* ps : m_ListParticle)
        if (ps) DestroyItem = std::max(DestroyItem, ps->duration() + ps->startLifetime());
    SetRestoreTime(DestroyItem);
}

void ParticleManager::PlaceAt(platform::Vector3 pos, float zOffset) {
    transform()->SetPosition({pos.x, pos.y, pos.z + zOffset});
}

void ParticleManager::Play(platform::Vector3 pos, int index, float zOffset) {
    StopAll();
    PlaceAt(pos, zOffset);
    // Requiring positive counts also keeps the divisions by the total valid; when the test fails,
    // the systems play with their current sheet settings.
    if (m_One_MatSystem && !m_ListParticle.empty() && m_ImageTotalCnt > 0 && m_ImageBundleCnt > 0) {
        const float total = static_cast<float>(m_ImageTotalCnt);
        const int first = index * m_ImageBundleCnt;
        for (size_t i = 0; i < m_ListParticle.size(); ++i) {
            platform::ParticleSystem* ps = m_ListParticle[i];
            if (!ps) continue;
            ps->SetTextureSheetEnabled(true);
            if (m_ImageRandom) {
                // With 16 images, bundles of 4, index 2 and a random count of 3, the range is 8/16
                // to 11/16, or 0.5 to 0.6875.
                float lo = first / total, hi = (first + m_ImageRandomCnt) / total;
                if (first + m_ImageRandomCnt > m_ImageTotalCnt) {
                    Debug::LogError("이펙트 이미지의 갯수를 벗어난 범위가 입력됨." + gameObject()->name());
                    hi = lo;
                }
                ps->SetFrameOverTime(lo, hi);
            } else {
                // In the same sheet, system 1 of group 2 holds frame 9, passed as 9/16 = 0.5625
                // for both ends.
                const int k = first + static_cast<int>(i);
                float frame = k / total;
                if (k > m_ImageTotalCnt) {
                    Debug::LogError("이펙트 index보다 이미지가 적다!" + gameObject()->name());
                    frame = static_cast<float>(i) / total;
                }
                ps->SetFrameOverTime(frame, frame);
            }
        }
    }
    PlayAll();
    ScheduleEnd();
}

void ParticleManager::Play(platform::Vector3 pos, platform::Color color, float zOffset) {
    StopAll();
    PlaceAt(pos, zOffset);
    if (m_ListParticle.empty()) Debug::LogError("EffectManager가 세팅되지 않았습니다. : " + gameObject()->name());
    for (platform::ParticleSystem* ps : m_ListParticle) {
        if (!ps) continue;
        // Switched off because an indexed play on this copy may have enabled it.
        ps->SetTextureSheetEnabled(false);
        ps->SetStartColor({color.r, color.g, color.b, ps->startColor().a});
    }
    PlayAll();
    ScheduleEnd();
}

void ParticleManager::Play_Loop_Start(platform::Vector3 pos, float zOffset) {
    StopAll();
    PlaceAt(pos, zOffset);
    PlayAll();
}

void ParticleManager::Play_Loop_Stop(float delay) { SetRestoreTime(delay); }

void ParticleManager::playAndRestore(bool shrink) {
    platform::Transform* t = transform();
    // The threshold stops repeated shrinking: a copy at 1 drops to 0.3, and the next call leaves
    // it there.
    if (shrink && t->localScale().x >= 1) t->SetLocalScale(t->localScale() * ShrunkScale);
    StopAll();
    PlayAll();
    ScheduleEnd();
}

void ParticleManager::SetShapeBox(float x, float y, float /*z*/) {
    for (platform::ParticleSystem* ps : m_ListParticle)
        if (ps) ps->SetShapeScale(x, y);
}

void ParticleManager::Restore() {
    if (ObjectPool::Instance) BaseRestore::Restore();
}
