/*
 * Activates the listed objects in order from a coroutine and deactivates them in reverse, with the
 * handle `running` tying each reveal to the switch-off that cancels it.
 */
#include "core/anim/ObjectControl.h"

#include "platform/time/WaitFor.h"

void ObjectControl::Awake() {
    for (const auto& ref : m_ListObj) {
        if (platform::GameObject* o = ref.Get()) o->SetActive(false);
    }
}

void ObjectControl::OnEnable() {
    StopCoroutine(running);
    running = StartCoroutine(Reveal());
}

platform::Routine ObjectControl::Reveal() {
    for (size_t i = 0; i < m_ListObj.size(); ++i) {
        platform::GameObject* o = m_ListObj[i].Get();
        // Skipping ahead of the wait means an empty entry adds no pause.
        if (!o) continue;
        o->SetActive(true);
        co_await platform::WaitSeconds(m_DelayTime);
    }
}

void ObjectControl::OnDisable() {
    // Stopped before hiding, so a pending reveal cannot switch an object back on.
    StopCoroutine(running);
    running = {};
    HideAll();
}

void ObjectControl::HideAll() {
    for (auto it = m_ListObj.rbegin(); it != m_ListObj.rend(); ++it) {
        if (platform::GameObject* o = it->Get()) o->SetActive(false);
    }
}
