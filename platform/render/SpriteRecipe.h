#pragma once
#include <string>

#include "platform/render/Color.h"

namespace platform {

// How one sprite is drawn: a drawing kind with its colour and options, as the sprite book's rules give it.
// The installed art (SpriteArt) names the drawing kinds and reads the options.
struct SpriteRecipe {
    std::string drawing = "placeholder";
    Color fill = Color::white();
    int colorIndex = 0;   // 1..6 when `{c}` or a colour word gave the colour, 0 otherwise
    std::string mark;     // an overlay or glyph name (key `mark`)
    std::string texture;  // a pattern name (key `texture`)
    std::string style;    // a look name (key `style`)
    int level = 0;        // a level or variant number (key `level`, or the captured `{n}`)
    float alpha = 1;
    int pixels = 96;      // square picture side
};

}  // namespace platform
