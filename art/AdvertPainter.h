#pragma once
#include "platform/render/CairoCanvas.h"
#include "platform/render/SpriteRecipe.h"

namespace art {

// The pictures of our own advert creatives: a poster on the creative's colour with its glyph (the recipe's mark,
// one of the icon glyphs) under a burst of rays and confetti. A level of 1 to 400 is the width / height, in
// hundredths, of the picture as the advert reports it: the poster is drawn so that it keeps its proportions when
// shown at that aspect.
class AdvertPainter {
public:
    static void Poster(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
};

}  // namespace art
