#pragma once
#include <cstdint>
#include <string_view>

#include "platform/render/Image.h"
#include "platform/render/SpriteRecipe.h"

namespace platform {

class SpriteArt;

// Every sprite name maps to a picture drawn once and kept. The name-to-drawing rules (see SpriteRules) are
// the installed art's table, extended by the packaged text asset "Render/SpriteBook" when there is one and by
// AddRules; later rules win. The art paints what the rules resolve to. A name no rule knows gets the
// placeholder picture and one logged warning.
class SpriteBook {
public:
    // Draws with this art from now on (kept by the caller; null: nothing but placeholders). A new art starts
    // afresh as Reset does; the same one again changes nothing.
    static void UseArt(const SpriteArt* art);
    // The picture of a sprite name.
    static const Image& Get(std::string_view name);
    // The recipe a name resolves to; `known` tells whether a rule matched.
    static SpriteRecipe Recipe(std::string_view name, bool* known = nullptr);
    // Adds rules ahead of the existing ones and forgets cached pictures. Returns the number of bad lines.
    static int AddRules(std::string_view text);
    // Back to the art's table and the packaged asset; cached pictures are dropped.
    static void Reset();
    // Changes whenever cached pictures are dropped (backends drop their textures on a change).
    static uint32_t Generation();
};

}  // namespace platform
