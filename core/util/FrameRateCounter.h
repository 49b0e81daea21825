#pragma once
#include <cstdint>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class TextRenderer;
class GameObject;
}

// The developer frame-rate readout shared by the overlays: counts frames and, every `m_fPrecision` seconds of real
// time, shows the rate as "{0:F2} FPS" in the `FPS` label.
class FrameRateCounter : public platform::Component {
public:
    platform::Ref<platform::TextRenderer> FPS;
    platform::Ref<platform::TextRenderer> DrawCall;
    platform::Ref<platform::TextRenderer> Network;
    platform::Ref<platform::TextRenderer> AutoTime;
    int64_t m_nFrame = 0;
    float m_fLastFrameTime = 0.f;
    float m_fFPS = 0.f;
    float m_fPrecision = 0.5f;

protected:
    void Update() override;
};
