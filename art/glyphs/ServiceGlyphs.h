#pragma once
#include "art/glyphs/Glyph.h"

namespace art {

// The shop and the messages: shop, mail, cloud, language, truck, video, chat, send and the red and "new" badges.
class ServiceGlyphs {
public:
    static void Add(GlyphTable& table);
};

}  // namespace art
