#pragma once
#include <array>

#include "core/enums/ColorType.h"
#include "core/pool/BaseRestore.h"
#include "platform/math/Vector3.h"
#include "platform/render/Color.h"

namespace platform {
class ParticleSystem;
}

// The default piece effect: the shine of a swap and the powder and ring of a burst, tinted per piece colour.
class ItemEffect : public BaseRestore {
public:
    platform::ParticleSystem* touch = nullptr;
    platform::ParticleSystem* Switching_Circle = nullptr;
    platform::ParticleSystem* Switching_Shine = nullptr;
    platform::ParticleSystem* BurstRing = nullptr;
    platform::ParticleSystem* Powder = nullptr;
    platform::ParticleSystem* Flash = nullptr;
    // Burst tints: element 1 RED, 2 YELLOW, 5 GREEN, 4 BLUE, 3 PURPLE, 0 ORANGE.
    std::array<platform::Color, 6> m_ListColor{};

    static constexpr float SwitchTime = 1.0f;
    static constexpr float BurstTime = 1.5f;

    // Places the effect at `pos` and stops all its systems.
    void Reset(platform::Vector3 pos);
    // The swap shine just in front of `pos`; returns after 1 s.
    void SwitchEffect(platform::Vector3 pos);
    // The burst at (x, y) tinted for the colour (any other colour keeps the last tint); returns after 1.5 s.
    void BurstEffect(platform::Vector3 pos, ColorType color);
    // The tint a colour gives the powder, or null for a colour without one.
    const platform::Color* TintOf(ColorType color) const;
};
