#pragma once
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/SpriteRecipe.h"

namespace art {

// Draws the picture of a recipe with cairo: anti-aliased paths, gradients and marks. Unknown drawing kinds give the
// placeholder picture.
class SpritePainter {
public:
    static platform::Image Paint(const platform::SpriteRecipe& recipe);
    // The six piece colours, indexed 1..6 (red, yellow, green, blue, purple, orange); 0 is grey.
    static platform::Color PieceColor(int index);
    // The drawing kinds Paint knows.
    static std::vector<std::string> Drawings();
};

}  // namespace art
