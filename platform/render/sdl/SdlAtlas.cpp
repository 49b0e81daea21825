/*
 * Packs small ARGB pictures into a few square textures, so that pictures on one page can be drawn
 * in one batch. Add tries the existing pages in order and opens another only when none has room,
 * then uploads the picture with a one-texel border. The part it fills in holds both the picture's
 * place and the packer's slot, which Remove needs to free it. Pages stay until the destructor,
 * which must run while the renderer is still alive.
 */
#include "platform/render/sdl/SdlAtlas.h"

#include <SDL.h>

#include <algorithm>

#include "platform/render/sdl/SdlLeakCheckPause.h"

namespace platform {

SdlAtlas::SdlAtlas(SDL_Renderer* renderer) : ren(renderer) {
    SDL_RendererInfo info{};
    int side = 2048;
    if (SDL_GetRendererInfo(renderer, &info) == 0 && info.max_texture_width > 0 && info.max_texture_height > 0)
        side = std::min({side, info.max_texture_width, info.max_texture_height});
    pageSide = side;
}

SdlAtlas::~SdlAtlas() {
    for (Page& p : pages) SDL_DestroyTexture(p.texture);
}

bool SdlAtlas::Add(const uint32_t* argb, int w, int h, int pitch, SdlTexturePart& out) {
    // The + 2 is the border: a 100 x 50 picture asks the packer for 102 x 52.
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide || w + 2 > pageSide || h + 2 > pageSide) return false;
    AtlasPacker::Slot slot;
    int page = -1;
    for (size_t i = 0; i < pages.size() && page < 0; ++i)
        if (pages[i].packer.Place(w + 2, h + 2, slot)) page = static_cast<int>(i);
    if (page < 0) {
        if (static_cast<int>(pages.size()) >= kMaxPages) return false;
        SDL_Texture* t = nullptr;
        {
            [[maybe_unused]] SdlLeakCheckPause pause;  // the driver's own, made with a page
            t = SDL_CreateTexture(ren, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, pageSide, pageSide);
        }
        if (!t) return false;
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        pages.push_back({t, AtlasPacker(pageSide, pageSide)});
        if (!pages.back().packer.Place(w + 2, h + 2, slot)) return false;
        page = static_cast<int>(pages.size()) - 1;
    }
    // The picture with its edges repeated one texel outward on every side.
    const int sw = w + 2, sh = h + 2;
    staging.resize(static_cast<size_t>(sw) * sh);
    for (int y = 0; y < sh; ++y) {
        // For h = 3 the rows 0 to 4 read source rows 0, 0, 1, 2, 2. The repeated edge keeps
        // filtering from mixing in a neighbouring picture.
        const int from = std::clamp(y - 1, 0, h - 1);
        const uint32_t* row = reinterpret_cast<const uint32_t*>(reinterpret_cast<const uint8_t*>(argb) + from * pitch);
        uint32_t* to = &staging[static_cast<size_t>(y) * sw];
        to[0] = row[0];
        std::copy(row, row + w, to + 1);
        to[sw - 1] = row[w - 1];
    }
    const SDL_Rect r{slot.x, slot.y, sw, sh};
    [[maybe_unused]] SdlLeakCheckPause pause;  // the driver's own, made on a page's first upload
    // A failed upload gives the slot back, so the page loses no room.
    if (SDL_UpdateTexture(pages[static_cast<size_t>(page)].texture, &r, staging.data(), sw * 4) != 0) {
        pages[static_cast<size_t>(page)].packer.Free(slot);
        return false;
    }
    out.texture = pages[static_cast<size_t>(page)].texture;
    // Steps past the border, while slotX to slotH keep the whole slot for Remove.
    out.x = slot.x + 1;
    out.y = slot.y + 1;
    out.width = w;
    out.height = h;
    out.textureWidth = out.textureHeight = pageSide;
    out.page = page;
    out.slotX = slot.x, out.slotY = slot.y, out.slotW = slot.w, out.slotH = slot.h;
    return true;
}

void SdlAtlas::Remove(const SdlTexturePart& part) {
    if (part.page < 0 || part.page >= static_cast<int>(pages.size())) return;
    pages[static_cast<size_t>(part.page)].packer.Free({part.slotX, part.slotY, part.slotW, part.slotH});
}

}  // namespace platform
