#pragma once
#include "art/glyphs/Glyph.h"

namespace art {

// What a stage shows: the moves, the boosters (hammer, cross bomb, colour thunder) and the key and donut pieces.
class StageGlyphs {
public:
    static void Add(GlyphTable& table);
};

}  // namespace art
