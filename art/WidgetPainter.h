#pragma once
#include "platform/render/CairoCanvas.h"
#include "platform/render/SpriteRecipe.h"

namespace platform {

// The interface's boxes and buttons (nine-slice: their rounded border lies within `kSliceBorder` of each
// side), flags, full-screen backdrops and logos.
class WidgetPainter {
public:
    static constexpr double kSliceBorder = 1.0 / 3;  // share of the picture side

    static void Panel(CairoCanvas& c, const SpriteRecipe& r);
    static void Button(CairoCanvas& c, const SpriteRecipe& r);
    static void RoundButton(CairoCanvas& c, const SpriteRecipe& r);
    static void Ribbon(CairoCanvas& c, const SpriteRecipe& r);
    static void Flag(CairoCanvas& c, int index);
    static void Backdrop(CairoCanvas& c, int part);
    static void Logo(CairoCanvas& c, const SpriteRecipe& r);
};

}  // namespace platform
