#include "platform/render/sdl/SdlSpriteTextures.h"

#include <SDL.h>

#include <cmath>

#include "platform/render/Image.h"
#include "platform/render/SpriteBook.h"

namespace platform {
namespace {

SdlSpriteTextures::Entry Make(SDL_Renderer* ren, const Image& img) {
    SdlSpriteTextures::Entry e;
    e.width = img.width;
    e.height = img.height;
    e.sliceBorder = img.sliceBorder;
    e.texture = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (e.texture) {
        SDL_UpdateTexture(e.texture, nullptr, img.rgba.data(), img.width * 4);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    return e;
}

}  // namespace

SdlSpriteTextures::~SdlSpriteTextures() { Clear(); }

void SdlSpriteTextures::Clear() {
    for (auto* map : {&entries, &grays}) {
        for (auto& [name, e] : *map) {
            if (e.texture) SDL_DestroyTexture(e.texture);
        }
        map->clear();
    }
}

const SdlSpriteTextures::Entry& SdlSpriteTextures::Get(const std::string& name, bool gray) {
    if (generation != SpriteBook::Generation()) {
        Clear();
        generation = SpriteBook::Generation();
    }
    auto& map = gray ? grays : entries;
    if (auto it = map.find(name); it != map.end()) return it->second;
    const Image& img = SpriteBook::Get(name);
    if (!gray) return map.emplace(name, Make(ren, img)).first->second;
    Image g = img;
    for (size_t i = 0; i + 3 < g.rgba.size(); i += 4) {
        const float y = 0.299f * g.rgba[i] + 0.587f * g.rgba[i + 1] + 0.114f * g.rgba[i + 2];
        const auto v = static_cast<uint8_t>(std::lround(std::fmin(255.f, y)));
        g.rgba[i] = g.rgba[i + 1] = g.rgba[i + 2] = v;
    }
    return map.emplace(name, Make(ren, g)).first->second;
}

}  // namespace platform
