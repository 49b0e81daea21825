#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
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

    // What the walk does with a component of one dynamic type: nothing, a sprite, a text, or a Drawable (found
    // this far from the component's address). Public for the walk's helpers only.
    struct TypeKind {
        enum Kind : uint8_t { None, Sprite, Text, Drawn, Clip } kind = None;
        std::ptrdiff_t drawableOffset = 0;
    };

private:
    // Where one item of the walk goes in a pass's order: layer and order, then z (farther first) and scene
    // order, packed so that two keys compare as two unsigned numbers.
    struct SortKey {
        uint64_t layerOrder, depthIndex;
        uint32_t item;
    };
    std::vector<DrawItem> scratch;
    std::vector<uint32_t> groups;
    std::vector<int> lastPass;
    std::vector<SortKey> keys;
    // Keyed by the address of the component's type_info: classified once per type, not per component a frame.
    std::unordered_map<const void*, TypeKind> kinds;
};

}  // namespace platform
