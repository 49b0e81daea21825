/*
 * When enabled, restarts the animator's current state and times the object's return by that
 * state's length; without an animator it logs an error and schedules nothing.
 */
#include "core/pool/AnimatorRestore.h"

#include "core/util/Debug.h"
#include "platform/object/GameObject.h"

void AnimatorRestore::Awake() { m_Animator = GetComponent<platform::Animator>(); }

void AnimatorRestore::OnEnable() {
    if (!m_Animator) {
        Debug::LogError("AnimatorRestore on \"" + gameObject()->name() + "\" has no animator");
        return;
    }
    // Read before Play, as it supplies both the state to replay and the delay.
    m_AnimStateInfo = m_Animator->GetCurrentStateInfo(0);
    m_Animator->Play(m_AnimStateInfo.name, 0.f);
    ScheduleRestore(m_AnimStateInfo.length);
}
