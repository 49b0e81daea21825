#pragma once
#include "platform/render/CairoCanvas.h"
#include "platform/render/SpriteRecipe.h"

namespace platform {

// The pieces of the board: gems of six shapes and colours with their special marks, the rainbow piece, the
// spiral and the time bomb.
class PiecePainter {
public:
    static void Gem(CairoCanvas& c, const SpriteRecipe& r);
    static void Mark(CairoCanvas& c, const std::string& mark);
    static void Rainbow(CairoCanvas& c);
    static void Spiral(CairoCanvas& c, const Color& fill);
    static void TimeBomb(CairoCanvas& c, const Color& fill);
    // The outline of a colour's gem at a scale (1: the full piece).
    static void GemPath(CairoCanvas& c, int colorIndex, double scale);
};

}  // namespace platform
