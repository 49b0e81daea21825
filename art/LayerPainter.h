#pragma once
#include "platform/render/CairoCanvas.h"
#include "platform/render/SpriteRecipe.h"

namespace art {

// The layers of a board cell: solid tiles with a pattern, see-through cages over a piece, and conveyor belts
// that show their direction of travel (up; a corner turns from the bottom to the right).
class LayerPainter {
public:
    static void Tile(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
    static void Cage(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
    static void Belt(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
    // A layer's defence as white pips along the bottom.
    static void Pips(platform::CairoCanvas& c, int level, double v);
};

}  // namespace art
