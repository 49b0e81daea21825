#pragma once
#include "platform/render/CairoCanvas.h"
#include "platform/render/SpriteRecipe.h"

namespace art {

// The world map's scenery: a ground tile per map part, trees, rocks, clouds, houses, flowers, road dots,
// stage nodes and the gold box.
class MapPainter {
public:
    static void Ground(platform::CairoCanvas& c, int part);
    static void Tree(platform::CairoCanvas& c, int kind);
    // rock, cloud, house, flower, road, goldbox; false for another name.
    static bool Scenery(platform::CairoCanvas& c, const std::string& what);
    // open, locked or current.
    static void Node(platform::CairoCanvas& c, const std::string& state);
};

}  // namespace art
