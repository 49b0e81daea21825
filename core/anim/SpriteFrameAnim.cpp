/*
 * Turns elapsed time into whole frame steps, in the direction given by the sign of the rate.
 * `Play` brings the index into range and `Tick` moves it, wrapping or stopping at the ends.
 */
#include "core/anim/SpriteFrameAnim.h"

#include <cmath>

void SpriteFrameAnim::Play() {
    m_Playing = !frames.empty() && framerate != 0.f;
    Clamp();
}

void SpriteFrameAnim::Restart() {
    m_Elapsed = 0.f;
    frameIndex = framerate < 0.f && !frames.empty() ? static_cast<int>(frames.size()) - 1 : 0;
}

void SpriteFrameAnim::Clamp() {
    const int n = static_cast<int>(frames.size());
    if (n == 0) {
        frameIndex = 0;
        return;
    }
    // The double remainder handles far negative indices: with 5 frames, -7 gives -2, then 3.
    if (frameIndex < 0) frameIndex = loop ? (frameIndex % n + n) % n : 0;
    if (frameIndex >= n) frameIndex = loop ? frameIndex % n : n - 1;
}

bool SpriteFrameAnim::Tick(float dt) {
    if (!m_Playing) return false;
    const int n = static_cast<int>(frames.size());
    if (n == 0 || framerate == 0.f) {
        m_Playing = false;
        return false;
    }
    const int before = frameIndex;
    const int dir = framerate > 0.f ? 1 : -1;
    // Counted in frames, not seconds: 0.05 s at 30 per second adds 1.5, so one step is taken and
    // 0.5 is carried over.
    m_Elapsed += dt * std::fabs(framerate);
    while (m_Elapsed >= 1.f && m_Playing) {
        m_Elapsed -= 1.f;
        int next = frameIndex + dir;
        if (next < 0 || next >= n) {
            if (loop) {
                next = (next + n) % n;
            } else {
                m_Playing = false;
                break;
            }
        }
        frameIndex = next;
    }
    // A non-looping player at the end of its direction has nothing more to show.
    if (!loop && ((dir > 0 && frameIndex == n - 1) || (dir < 0 && frameIndex == 0))) m_Playing = false;
    // A loop that wraps back to its starting frame within one call reports no change.
    return frameIndex != before;
}

const std::string* SpriteFrameAnim::Current() const {
    if (frames.empty()) return nullptr;
    // Needs the index to be within the list, which `Play` ensures.
    return &frames[static_cast<size_t>(frameIndex)];
}
