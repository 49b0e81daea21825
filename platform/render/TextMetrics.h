#pragma once
#include <functional>
#include <string_view>

#include "platform/math/Vector2.h"

namespace platform {

// Measures text as the backends draw it, so widgets can wrap, align and shrink labels the same headless and in
// a window. Sizes are in the units of `fontSize` (the line height). Without a backend's measurer an estimate
// is used (0.55 of the line height a character).
class TextMetrics {
public:
    // The width of the widest line and the total height of `text` drawn at line height `fontSize`, wrapped at
    // `wrapWidth` (0: only at '\n') in the named font (see DrawItem::font).
    static Vector2 Measure(std::string_view text, float fontSize, float wrapWidth = 0, std::string_view font = {});
    // Installed by a backend that can measure with its real fonts; an empty function restores the estimate.
    using Measurer = std::function<Vector2(std::string_view text, float fontSize, float wrapWidth, std::string_view font)>;
    static void SetMeasurer(Measurer m);
};

}  // namespace platform
