#pragma once
#include "core/pool/BaseRestore.h"

namespace platform {
class SpriteRenderer;
}

// A flashing copy of a piece's sprite just in front of the piece, pulsing up to a brightness for a time.
// A copy switched off before its time (with the piece it sits on) still goes back to the pool.
class SignEffect : public BaseRestore {
public:
    platform::SpriteRenderer* m_Sr = nullptr;
    // A white glow pulsing with the copy (found among the children), so the flash shows over any sprite.
    platform::SpriteRenderer* m_Glow = nullptr;
    float m_Time = 0;
    static constexpr float PulseTime = 0.1f;
    static constexpr float InFront = 0.01f;

    // Flashes over `sprite` for `time` seconds, pulsing up to `brightness`.
    void Play(platform::SpriteRenderer* sprite, float brightness, float time);
    // True from Play until the flash ends or the copy is switched off.
    bool isFlashing() const { return m_Flashing; }

protected:
    void Awake() override;
    void OnDisable() override;

private:
    platform::Routine Flash(float brightness);
    platform::RoutineHandle m_Routine;
    bool m_Flashing = false;
};
