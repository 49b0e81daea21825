/*
 * Plays the swap shine or the burst on one reusable object. Both methods first call Reset, which
 * moves the object and stops its systems so that nothing from the last use shows, then start their
 * own systems and set the restore time.
 */
#include "board/effects/ItemEffect.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/object/Transform.h"

namespace {
constexpr float BurstDepth = -1.f;
}

void ItemEffect::Reset(platform::Vector3 pos) {
    transform()->SetPosition(pos);
    for (platform::ParticleSystem* ps : {touch, Switching_Circle, Switching_Shine, BurstRing, Powder, Flash})
        if (ps) ps->Stop(true);
}

void ItemEffect::SwitchEffect(platform::Vector3 pos) {
    Reset({pos.x, pos.y, pos.z - 1});
    if (Switching_Shine) Switching_Shine->Play();
    SetRestoreTime(SwitchTime);
}

const platform::Color* ItemEffect::TintOf(ColorType color) const {
    switch (color) {
        case ColorType::RED: return &m_ListColor[1];
        case ColorType::YELLOW: return &m_ListColor[2];
        case ColorType::GREEN: return &m_ListColor[5];
        case ColorType::BLUE: return &m_ListColor[4];
        case ColorType::PURPLE: return &m_ListColor[3];
        case ColorType::ORANGE: return &m_ListColor[0];
        default: return nullptr;
    }
}

void ItemEffect::BurstEffect(platform::Vector3 pos, ColorType color) {
    // A burst ignores the caller's z and sits at -1, while a swap sits at z - 1: for z 0.5 that is
    // -1 against -0.5.
    Reset({pos.x, pos.y, BurstDepth});
    if (const platform::Color* tint = TintOf(color); tint && Powder) Powder->SetStartColor(*tint);
    if (Powder) Powder->Play();
    if (BurstRing) BurstRing->Play();
    SetRestoreTime(BurstTime);
}
