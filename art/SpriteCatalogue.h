#pragma once
#include <string_view>

namespace art {

// The game's sprite names and how each is drawn: pieces, cell layers, effects, interface boxes, buttons and
// icons, flags, logos, backdrops, the world map's scenery and the plain shapes. Data only; the packaged asset
// "Render/SpriteBook" adds to it.
class SpriteCatalogue {
public:
    static std::string_view Rules();
};

}  // namespace art
