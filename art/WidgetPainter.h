#pragma once
#include "platform/render/CairoCanvas.h"
#include "platform/render/SpriteRecipe.h"

namespace art {

// The interface's boxes and buttons (nine-slice: their rounded border lies within `kSliceBorder` of each
// side), flags, full-screen backdrops and logos.
class WidgetPainter {
public:
    static constexpr double kSliceBorder = 1.0 / 3;  // share of the picture side

    static void Panel(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
    static void Button(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
    static void RoundButton(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
    static void Ribbon(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
    static void Flag(platform::CairoCanvas& c, int index);
    static void Backdrop(platform::CairoCanvas& c, int part);
    static void Logo(platform::CairoCanvas& c, const platform::SpriteRecipe& r);
};

}  // namespace art
