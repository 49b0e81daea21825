/*
 * Stretches a pooled bolt between two objects: SetInfo configures and triggers it once, then
 * Update keeps the end spark on the end object until the scheduled return.
 */
#include "board/effects/LightningEffect.h"

#include "board/effects/LightningBolt.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float PointInFront = 2.f;
}

int LightningEffect::ColumnsFor(float distance) {
    if (distance < 2) return 4;
    // Bounds are exclusive, so a distance of exactly 2 takes 3 columns, not 4.
    if (distance < 4) return 3;
    if (distance < 6) return 2;
    return 1;
}

void LightningEffect::SetInfo(platform::GameObject* start, platform::GameObject* end, float distance, float time,
                              float depthOffset) {
    m_Start = start;
    m_End = end;
    if (m_LightningBolt && start && end) {
        const float startZ = start->transform()->position().z, endZ = end->transform()->position().z;
        m_LightningBolt->startObject = start;
        m_LightningBolt->endObject = end;
        m_LightningBolt->startOffset = {0, 0, depthOffset};
        // Cancels the depth difference between the objects: with start z 2, end z 5 and
        // depthOffset -1 this gives -4, so both ends lie at z 1.
        m_LightningBolt->endOffset = {0, 0, startZ - endZ + depthOffset};
        m_LightningBolt->columns = ColumnsFor(distance);
        m_LightningBolt->randomFrames = true;
        m_LightningBolt->Trigger();
    }
    PlacePoint();
    SetRestoreTime(time);
}

void LightningEffect::PlacePoint() {
    platform::GameObject* end = m_End.Get();
    if (!m_Point || !end) return;
    const platform::Vector3 at = end->transform()->position();
    m_Point->transform()->SetPosition({at.x, at.y, at.z - PointInFront});
}

void LightningEffect::Update() { PlacePoint(); }
