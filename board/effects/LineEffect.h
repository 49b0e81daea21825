#pragma once
#include "core/enums/ColorType.h"
#include "core/enums/LineType.h"
#include "core/pool/BaseRestore.h"
#include "platform/math/Vector3.h"

// The beams and shot heads of line, cross and bonus-cross bursts; a copy returns to the pool after it has played.
class LineEffect : public BaseRestore {
public:
    // The row beam at `pos` in the colour's look.
    void LineXEffect(platform::Vector3 pos, ColorType color);
    // The column beam.
    void LineYEffect(platform::Vector3 pos, ColorType color);
    // The two diagonal beams; `bonus` plays the short bonus-cross form.
    void LineCEffect(platform::Vector3 pos, ColorType color, bool bonus);

    // The gathering glow of a bomb swapped with a line (`cross`: with a cross) before its sweeps, and its burst.
    void CombineBrust_Sprite1(platform::Vector3 pos, ColorType color, bool cross);
    void CombineBrust_Sprite2(platform::Vector3 pos, ColorType color, bool cross);
    // The three-wide beam of one sweep of a bomb swapped with a line or a cross.
    void LineShotBigEffect(platform::Vector3 pos, ColorType color, LineType type);

    static constexpr float PlayTime = 1.0f;

private:
    void Played(const char* name, platform::Vector3 pos, ColorType color);
};
