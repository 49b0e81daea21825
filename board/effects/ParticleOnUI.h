#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class ParticleSystem;
class UIPanel;
}  // namespace platform

// Draws a particle system just above the widgets of the interface panel it sits in.
class ParticleOnUI : public platform::Component {
public:
    // The panel (defaults to the nearest panel on the object or above it) and the system (defaults to the first
    // one among the children).
    platform::Ref<platform::UIPanel> m_UIPanel;
    platform::ParticleSystem* m_Particle = nullptr;

protected:
    void Awake() override;
    // With both set and a widget in the panel, the particles join the interface at the panel's depth, one
    // order above its widgets.
    void Start() override;
};
