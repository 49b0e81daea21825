/*
 * Averages the rate over a window: 30 frames in 0.5 s show "60.00 FPS". Count and start time reset
 * even without a label, so each window stands alone.
 */
#include "core/util/FrameRateCounter.h"

#include <cstdio>

#include "platform/render/TextRenderer.h"
#include "platform/time/Time.h"

void FrameRateCounter::Update() {
    ++m_nFrame;
    const float now = platform::Time::realtimeSinceStartup();
    if (now < m_fLastFrameTime + m_fPrecision) return;
    m_fFPS = static_cast<float>(m_nFrame) / (now - m_fLastFrameTime);
    m_fLastFrameTime = now;
    m_nFrame = 0;
    if (platform::TextRenderer* label = FPS.Get()) {
        char text[32];
        std::snprintf(text, sizeof text, "%.2f FPS", m_fFPS);
        label->SetText(text);
    }
}
