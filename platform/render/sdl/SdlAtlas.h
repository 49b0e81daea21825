#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/render/AtlasPacker.h"
#include "platform/render/sdl/SdlTexturePart.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Small pictures of one renderer (sprites, lines of text) packed into a few shared textures, so the drawer's
// runs of them go to the renderer as one batch whatever they show. All pages blend as straight alpha.
class SdlAtlas {
public:
    explicit SdlAtlas(SDL_Renderer* renderer);
    ~SdlAtlas();
    SdlAtlas(const SdlAtlas&) = delete;
    SdlAtlas& operator=(const SdlAtlas&) = delete;

    // The largest side a picture may have to be held here.
    static constexpr int kMaxSide = 256;
    // Copies a w × h picture of 32-bit ARGB pixels (`pitch` bytes a row) into a free place: false (and `out`
    // untouched) when it is too large or no page has room.
    bool Add(const uint32_t* argb, int w, int h, int pitch, SdlTexturePart& out);
    // Frees the place of a part made by Add (others are ignored).
    void Remove(const SdlTexturePart& part);
    int pageCount() const { return static_cast<int>(pages.size()); }

private:
    struct Page {
        SDL_Texture* texture;
        AtlasPacker packer;
    };
    static constexpr int kMaxPages = 4;
    SDL_Renderer* ren;
    int pageSide = 0;
    std::vector<Page> pages;
    std::vector<uint32_t> staging;
};

}  // namespace platform
