#pragma once
#include "art/glyphs/Glyph.h"

namespace art {

// The rewards and the player's riches: gold and growing heaps of coins, the jewel, stars, the heart, the gift and the trophy.
class RewardGlyphs {
public:
    static void Add(GlyphTable& table);
};

}  // namespace art
