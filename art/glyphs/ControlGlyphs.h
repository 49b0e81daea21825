#pragma once
#include "art/glyphs/Glyph.h"

namespace art {

// The controls of the screens: settings, sound, music and mute, play, pause, back, plus, the lock, info, checks, toggles and the plain disc.
class ControlGlyphs {
public:
    static void Add(GlyphTable& table);
};

}  // namespace art
