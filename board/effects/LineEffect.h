#pragma once
#include "core/enums/ColorType.h"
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

    static constexpr float PlayTime = 1.0f;

private:
    void Played(const char* name, platform::Vector3 pos, ColorType color);
};
