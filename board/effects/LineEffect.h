#pragma once
#include <array>
#include <string>

#include "core/enums/ColorType.h"
#include "core/enums/LineType.h"
#include "core/pool/BaseRestore.h"
#include "platform/math/Vector3.h"

namespace platform {
class SpriteRenderer;
class Transform;
}  // namespace platform

// The beams and shot heads of line, cross and bonus-cross bursts and the charge of the line combinations; each
// play schedules the copy's return to the pool (the charge steps schedule none).
class LineEffect : public BaseRestore {
public:
    // Sprite names per colour, RED 0 to ORANGE 5: line body, shot head, combination centre.
    std::array<std::string, 6> m_ListLineSpr, m_ListLineShotSpr, m_ListLineBigSpr;
    platform::SpriteRenderer* BigShotCenter = nullptr;
    platform::Transform* BigShotCenterPosition = nullptr;
    std::array<platform::Transform*, 2> m_bigLR{};
    platform::SpriteRenderer* LineX = nullptr;
    platform::SpriteRenderer* LineY = nullptr;
    platform::SpriteRenderer* LineCL = nullptr;
    platform::SpriteRenderer* LineCR = nullptr;
    std::array<platform::SpriteRenderer*, 4> LineShot{};      // LineShot1 to LineShot4
    std::array<platform::SpriteRenderer*, 4> LineShotBig{};   // LineShotBig1 to LineShotBig4

    static constexpr float scale_y = 30.f;
    static constexpr float scale_time = 0.9f;
    static constexpr float scale_y_bonus = 7.f;
    static constexpr float scale_time_bonus = 0.45f;
    static constexpr float shotmove = 7.f;
    static constexpr float shottime = 0.6f;
    static constexpr float shotmove_small = 1.4f;
    static constexpr float shottime_small = 0.15f;
    // Seconds after which a beam returns, and after which a big shot does.
    static constexpr float PlayTime = 1.0f;
    static constexpr float BigShotTime = 3.0f;

    // Places the effect at `pos`.
    void Reset(platform::Vector3 pos);
    // The row beam at `pos` in the colour's look, with its two shot heads.
    void LineXEffect(platform::Vector3 pos, ColorType color);
    // The column beam.
    void LineYEffect(platform::Vector3 pos, ColorType color);
    // The two diagonal beams; `bonus` plays the short bonus-cross form.
    void LineCEffect(platform::Vector3 pos, ColorType color, bool bonus);
    // The shot heads flying out from the effect's centre along the line type.
    void LineShotEffect(ColorType color, LineType type, bool bonus);
    // One long shot pair of a bomb + line or bomb + cross combination; returns 3 s later.
    void LineShotBigEffect(platform::Vector3 pos, ColorType color, LineType type);
    // The charge before a combination's first shots (`cross`: turned for the diagonals).
    void CombineBrust_Sprite1(platform::Vector3 pos, ColorType color, bool cross);
    // The turn to the combination's second shot direction and the charge's end.
    void CombineBrust_Sprite2(platform::Vector3 pos, ColorType color, bool cross);

protected:
    // A copy back in the pool keeps nothing shown.
    void OnDisable() override;

private:
    void Played(const char* name, platform::Vector3 pos, ColorType color);
    void Beam(platform::SpriteRenderer* sr, ColorType color);
    void LineBeamEffect(const char* name, platform::Vector3 pos, ColorType color, platform::SpriteRenderer* beam,
                        LineType type);
    void Shot(platform::SpriteRenderer* sr, platform::Vector3 at, float turn, platform::Vector3 to, float time);
    void BigShot(platform::SpriteRenderer* sr, float turn, platform::Vector3 to);
};
