#pragma once
#include "platform/render/DrawList.h"
#include "platform/render/Image.h"

namespace platform {

// Draws a draw list into an RGBA picture without a window: sprites from the sprite book, placed, rotated,
// flipped, tinted and blended (nine-slice for panels). Text is not drawn. The picture starts opaque black.
class SoftwareRenderer {
public:
    static void Render(const DrawList& list, Image& out);
};

}  // namespace platform
