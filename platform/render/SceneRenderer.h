#pragma once
#include <vector>

#include "platform/render/DrawList.h"

namespace platform {

// Turns the current scene into a draw list: every shown SpriteRenderer and TextRenderer, placed by its
// object's world transform, and the items of every shown Drawable (placed by the Drawable itself),
// once per shown camera whose mask holds its group, sorted by sorting layer, then
// order, then farther z first, then scene order.
class SceneRenderer {
public:
    // Rebuilds `out` for the current Screen size (capacity is kept between frames).
    void Build(DrawList& out);

private:
    std::vector<DrawItem> scratch;
    std::vector<uint32_t> groups;
};

}  // namespace platform
