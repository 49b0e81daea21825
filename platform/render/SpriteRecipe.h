#pragma once
#include <string>

#include "platform/render/Color.h"

namespace platform {

// How one sprite is drawn: a drawing kind with its colour and options, as the sprite book's rules give it.
struct SpriteRecipe {
    std::string drawing = "placeholder";  // gem, rainbow, tile, panel, button, square, circle, ring, glow, beam,
                                          // arrow, star, placeholder
    Color fill = Color::white();
    int colorIndex = 0;   // 1..6 for gems (each colour has its own shape), 0 otherwise
    std::string mark;     // gem overlay: line_x, line_y, cross, bomb, butterfly, dots
    std::string texture;  // tile pattern: dots, bars, grid, stripes, waves, checker, frost, ring
    int level = 0;        // tile pips (a layer's defence)
    float alpha = 1;
    int pixels = 96;      // square picture side
};

}  // namespace platform
