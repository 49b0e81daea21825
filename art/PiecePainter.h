#pragma once
#include "platform/render/CairoCanvas.h"
#include "platform/render/SpriteRecipe.h"

namespace art {

// The pieces of the board: gems of six shapes and colours with their special marks, the rainbow piece, the
// spiral and the time bomb.
class PiecePainter {
public:
    static void Gem(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
    static void Mark(platform::CairoCanvas& c, const std::string& mark);
    static void Rainbow(platform::CairoCanvas& c);
    static void Spiral(platform::CairoCanvas& c, const platform::Color& fill);
    static void TimeBomb(platform::CairoCanvas& c, const platform::Color& fill);
    // The outline of a colour's gem at a scale (1: the full piece).
    static void GemPath(platform::CairoCanvas& c, int colorIndex, double scale);
};

}  // namespace art
