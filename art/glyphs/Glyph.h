#pragma once
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/render/CairoCanvas.h"

namespace art {

// One icon glyph: draws itself, in a fill colour, into the unit square of a canvas.
using Glyph = std::function<void(platform::CairoCanvas&, const platform::Color&)>;
// Glyphs by name.
using GlyphTable = std::unordered_map<std::string, Glyph>;

}  // namespace art
