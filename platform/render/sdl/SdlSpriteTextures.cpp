#include "platform/render/sdl/SdlSpriteTextures.h"

#include <SDL.h>

#include "platform/render/Image.h"
#include "platform/render/SpriteBook.h"

namespace platform {

SdlSpriteTextures::~SdlSpriteTextures() { Clear(); }

void SdlSpriteTextures::Clear() {
    for (auto& [name, e] : entries) {
        if (e.texture) SDL_DestroyTexture(e.texture);
    }
    entries.clear();
}

const SdlSpriteTextures::Entry& SdlSpriteTextures::Get(const std::string& name) {
    if (generation != SpriteBook::Generation()) {
        Clear();
        generation = SpriteBook::Generation();
    }
    auto it = entries.find(name);
    if (it != entries.end()) return it->second;
    const Image& img = SpriteBook::Get(name);
    Entry e;
    e.width = img.width;
    e.height = img.height;
    e.sliceBorder = img.sliceBorder;
    e.texture = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, img.width, img.height);
    if (e.texture) {
        SDL_UpdateTexture(e.texture, nullptr, img.rgba.data(), img.width * 4);
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
    }
    return entries.emplace(name, e).first->second;
}

}  // namespace platform
