#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class ParticleSystem;
}

// Draws a particle system just above the interface panel it sits in: the particles join the interface group
// one order above the panel's first sprite.
class ParticleOnUI : public platform::Component {
public:
    // The panel (defaults to the nearest parent holding sprites) and the system (defaults to the first one
    // among the children).
    platform::Ref<platform::GameObject> m_UIPanel;
    platform::ParticleSystem* m_Particle = nullptr;

protected:
    void Awake() override;
    void Start() override;
};
