#include "board/effects/ParticleOnUI.h"

#include "platform/anim/ParticleSystem.h"
#include "platform/object/Transform.h"
#include "platform/render/SpriteRenderer.h"

void ParticleOnUI::Awake() {
    if (!m_UIPanel.Get())
        for (platform::Transform* up = transform()->parent(); up; up = up->parent())
            if (up->gameObject()->GetComponent<platform::SpriteRenderer>()) {
                m_UIPanel = up->gameObject();
                break;
            }
    if (!m_Particle) m_Particle = GetComponentInChildren<platform::ParticleSystem>(true);
}

void ParticleOnUI::Start() {
    platform::GameObject* panel = m_UIPanel.Get();
    if (!panel || !m_Particle) return;
    const std::vector<platform::SpriteRenderer*> drawn = panel->GetComponentsInChildren<platform::SpriteRenderer>();
    if (drawn.empty()) return;
    m_Particle->group = platform::RenderGroup::Interface;
    m_Particle->sortingLayer = drawn.front()->sortingLayer();
    m_Particle->sortingOrder = drawn.front()->sortingOrder() + 1;
}
