/*
 * Moves its object to the target's position plus m_Offset on each Update, leaving it where it is
 * once the target is gone or reaches FollowLimitY.
 */
#include "board/effects/FollowEffect.h"

#include "platform/object/Transform.h"

void FollowEffect::Update() {
    platform::GameObject* target = m_Target.Get();
    if (!target) return;
    const platform::Vector3 at = target->transform()->position();
    if (at.y < FollowLimitY) transform()->SetPosition(at + m_Offset);
}
