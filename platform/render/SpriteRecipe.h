#pragma once
#include <string>

#include "platform/render/Color.h"

namespace platform {

// How one sprite is drawn: a drawing kind with its colour and options, as the sprite book's rules give it.
// The installed art (SpriteArt) names the drawing kinds and reads the options.
struct SpriteRecipe {
    std::string drawing = "placeholder";
    Color fill = Color::white();
    int colorIndex = 0;   // 1..6 for gems (each colour has its own shape), 0 otherwise
    std::string mark;     // overlay or glyph: line_x, line_y, cross, bomb, butterfly, dots, question; icon and scenery names
    std::string texture;  // tile pattern: dots, bars, grid, stripes, waves, checker, frost, ring
    std::string style;    // panel look: popup, flat, inset, bar, field, track, pill, title
    int level = 0;        // tile pips (a layer's defence); the variant of flags, backdrops, grounds and trees
    float alpha = 1;
    int pixels = 96;      // square picture side
};

}  // namespace platform
