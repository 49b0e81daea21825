#pragma once
#include "platform/render/Image.h"
#include "platform/render/SpriteRecipe.h"

namespace platform {

// Draws the picture of a recipe with cairo: anti-aliased paths, gradients and marks. Unknown drawing kinds give the
// placeholder picture.
class SpritePainter {
public:
    static Image Paint(const SpriteRecipe& recipe);
    // The six piece colours, indexed 1..6 (red, yellow, green, blue, purple, orange); 0 is grey.
    static Color PieceColor(int index);
};

}  // namespace platform
