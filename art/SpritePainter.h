#pragma once
#include <string>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/SpriteRecipe.h"

namespace art {

// Draws the picture of a recipe with cairo: anti-aliased paths, gradients and marks. Unknown drawing kinds give the
// placeholder picture. What it reads of a recipe:
//   drawing  board: gem, rainbow, spiral, timebomb, tile, cage, belt; interface: panel, button, roundbutton, ribbon,
//            icon, flag, backdrop, logo; map: ground, tree, scenery, node; plain: square, circle, ring, glow, beam,
//            arrow, star
//   colorIndex  1..6 give a gem its colour's shape
//   mark     line_x, line_y, cross, bomb, butterfly, dots, question; an icon glyph or a scenery name
//   texture  tile patterns: dots, bars, grid, stripes, waves, checker, frost, ring
//   style    panel looks: popup, flat, inset, bar, field, track, pill, title
//   level    a tile's pips (a layer's defence); the variant of flags, backdrops, grounds and trees
class SpritePainter {
public:
    static platform::Image Paint(const platform::SpriteRecipe& recipe);
    // The six piece colours, indexed 1..6 (red, yellow, green, blue, purple, orange); 0 is grey.
    static platform::Color PieceColor(int index);
    // The drawing kinds Paint knows.
    static std::vector<std::string> Drawings();
};

}  // namespace art
