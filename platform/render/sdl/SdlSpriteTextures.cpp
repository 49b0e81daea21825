/*
 * Turns named pictures into textures, placed in the shared atlas or made separately, and keeps
 * them with their grey copies in two maps. A request is first compared with the one at the same
 * position in the last frame, then looked up, and only then built. This relies on EndFrame being
 * called between frames to restart the position. A change of the sprite book's generation empties
 * everything before the next answer.
 */
#include "platform/render/sdl/SdlSpriteTextures.h"

#include <SDL.h>

#include <cmath>
#include <vector>

#include "platform/render/Image.h"
#include "platform/render/SpriteBook.h"
#include "platform/render/sdl/SdlAtlas.h"

namespace platform {

SdlSpriteTextures::Entry SdlSpriteTextures::Make(const Image& img, bool inAtlas) {
    Entry e;
    e.width = img.width;
    e.height = img.height;
    e.sliceBorder = img.sliceBorder;
    if (inAtlas && atlas && img.width <= SdlAtlas::kMaxSide && img.height <= SdlAtlas::kMaxSide) {
        std::vector<uint32_t> argb(static_cast<size_t>(img.width) * img.height);
        // The atlas is given packed words with alpha on top, so the R, G, B, A bytes are
        // reordered.
        for (size_t i = 0; i < argb.size(); ++i) {
            const uint8_t* p = &img.rgba[i * 4];
            argb[i] = uint32_t(p[3]) << 24 | uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
        }
        // When the atlas does not take the picture, it falls through to a texture of its own.
        if (atlas->Add(argb.data(), img.width, img.height, img.width * 4, e)) return e;
    }
    e.textureWidth = img.width;
    e.textureHeight = img.height;
    e.texture = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (e.texture) {
        SDL_UpdateTexture(e.texture, nullptr, img.rgba.data(), img.width * 4);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    return e;
}

SdlSpriteTextures::~SdlSpriteTextures() { Clear(); }

// Atlas places go back to the atlas and separate textures are destroyed, so both atlas and
// renderer must still exist. The recent list holds copies of these entries and has to go too.
void SdlSpriteTextures::Clear() {
    for (auto* map : {&entries, &grays}) {
        for (auto& [name, e] : *map) {
            if (e.inAtlas()) atlas->Remove(e);
            else if (e.texture) SDL_DestroyTexture(e.texture);
        }
        map->clear();
    }
    recent.clear();
}

const SdlSpriteTextures::Entry& SdlSpriteTextures::Get(const std::string& name, bool gray, bool inAtlas) {
    if (generation != SpriteBook::Generation()) {
        Clear();
        generation = SpriteBook::Generation();
    }
    const size_t at = recentAt++;
    if (at < recent.size() && recent[at].gray == gray && recent[at].name == name) return recent[at].entry;
    const Entry& e = Find(name, gray, inAtlas);
    // After a clear in mid-frame the position lies past the end of the list; nothing is recorded
    // then until the next frame.
    if (at == recent.size()) recent.emplace_back();
    if (at < recent.size()) recent[at] = {name, gray, e};
    return e;
}

const SdlSpriteTextures::Entry& SdlSpriteTextures::Find(const std::string& name, bool gray, bool inAtlas) {
    auto& map = gray ? grays : entries;
    // The atlas wish counts only when the picture is first made.
    if (auto it = map.find(name); it != map.end()) return it->second;
    const Image& img = SpriteBook::Get(name);
    if (!gray) return map.emplace(name, Make(img, inAtlas)).first->second;
    Image g = img;
    for (size_t i = 0; i + 3 < g.rgba.size(); i += 4) {
        // Pure red, 255, gives 76.2 and is stored as 76 in all three channels; alpha is kept.
        const float y = 0.299f * g.rgba[i] + 0.587f * g.rgba[i + 1] + 0.114f * g.rgba[i + 2];
        const auto v = static_cast<uint8_t>(std::lround(std::fmin(255.f, y)));
        g.rgba[i] = g.rgba[i + 1] = g.rgba[i + 2] = v;
    }
    return map.emplace(name, Make(g, inAtlas)).first->second;
}

}  // namespace platform
