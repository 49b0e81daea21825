#pragma once
#include <string>

#include "core/enums/ColorType.h"
#include "core/enums/ItemType.h"
#include "platform/math/Vector3.h"

namespace platform {
class Transform;
}

// What the advert gift boxes place on the board: the draw of one special piece and the picture of its icon, and
// where an icon flies to reach a board cell.
class ADPresentPieces {
public:
    // A kind drawn by the weights of the gift table (roll in [0, total_prob), the row's item_type); None when the
    // table holds no weight.
    static ItemType GetItemType();
    // A colour drawn uniformly among the colours in play; None when none is in play.
    static ColorType GetAppearColorType();
    // The colour a drawn piece is placed with: the colourless rainbow takes none (a colour would name a picture
    // the rainbow has not).
    static ColorType PlacedColor(ItemType type, ColorType drawn) {
        return type == ItemType::Rainbow ? ColorType::None : drawn;
    }
    // The lower-case icon sprite of a piece ("item_01_line_x", "item_rainbow", ...); butterflies have one only
    // where `withButterfly` (the popup); "" for every other kind.
    static std::string GetItemString(ItemType type, ColorType color, bool withButterfly);
    // The point in the local space of `icon`'s parent over the board cell at world `cell`: through the board camera
    // to the screen, through the interface camera back. False without the two cameras.
    static bool IconTarget(const platform::Transform* icon, const platform::Vector3& cell, platform::Vector3& local);
};
