#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/render/sdl/SdlTexturePart.h"

struct SDL_Renderer;

namespace platform {

class SdlAtlas;

// The sprite book's pictures as textures of one renderer, made on first use and kept (and on demand a grey
// copy of a picture, by luminance); dropped together when the sprite book's pictures change. Given an atlas,
// a picture small enough for it is made there, unless it is asked for on its own.
class SdlSpriteTextures {
public:
    SdlSpriteTextures(SDL_Renderer* renderer, SdlAtlas* atlas) : ren(renderer), atlas(atlas) {}
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    struct Entry : SdlTexturePart {
        int sliceBorder = 0;
    };
    // The texture of a sprite name, or of its grey copy (texture null when it could not be made). A picture
    // first asked for with `inAtlas` false gets a texture of its own. Valid until the next call.
    const Entry& Get(const std::string& name, bool gray = false, bool inAtlas = true);
    // Ends a frame: the next one starts comparing with this one's first picture.
    void EndFrame() { recentAt = 0; }

private:
    void Clear();
    const Entry& Find(const std::string& name, bool gray, bool inAtlas);
    Entry Make(const struct Image& img, bool inAtlas);
    SDL_Renderer* ren;
    SdlAtlas* atlas;
    std::unordered_map<std::string, Entry> entries;
    std::unordered_map<std::string, Entry> grays;
    unsigned generation = 0;
    // The pictures of the last frame in the order they were asked for, with copies of their entries: a frame
    // mostly draws what the last one did, so the n-th is compared with the last frame's n-th before any lookup.
    struct Recent {
        std::string name;
        bool gray = false;
        Entry entry;
    };
    std::vector<Recent> recent;
    size_t recentAt = 0;
};

}  // namespace platform
