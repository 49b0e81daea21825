/*
 * Places a particle system in the interface's draw order: Awake fills in references left unset,
 * then Start reads the widget depths once, so widgets added or reordered later do not move the
 * particles.
 */
#include "board/effects/ParticleOnUI.h"

#include <algorithm>

#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIWidget.h"

void ParticleOnUI::Awake() {
    if (!m_UIPanel.Get()) m_UIPanel = platform::UIPanel::Find(gameObject());
    if (!m_Particle) m_Particle = GetComponentInChildren<platform::ParticleSystem>(true);
}

void ParticleOnUI::Start() {
    platform::UIPanel* panel = m_UIPanel.Get();
    if (!panel || !m_Particle) return;
    const std::vector<platform::UIWidget*> widgets = panel->GetComponentsInChildren<platform::UIWidget>();
    if (widgets.empty()) return;
    int top = widgets.front()->depth();
    for (const platform::UIWidget* w : widgets) top = std::max(top, w->depth());
    m_Particle->group = platform::RenderGroup::Interface;
    m_Particle->sortingLayer = panel->depth();
    // Widgets at depths 3, 7 and 5 put the particles at order 8.
    m_Particle->sortingOrder = top + 1;
}
