#pragma once
#include "platform/render/CairoCanvas.h"
#include "platform/render/Image.h"

namespace platform {

// The picture of a sprite nothing knows how to draw: a grey tile crossed in magenta.
class Placeholder {
public:
    static void Draw(CairoCanvas& c);
    static Image Picture(int side);
};

}  // namespace platform
