#include "platform/render/sdl/SdlTextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

namespace platform {
namespace {

constexpr unsigned long long kKeepFrames = 120;

SDL_Texture* Render(SDL_Renderer* ren, TTF_Font* font, const std::string& line, int& w, int& h) {
    if (!font) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(ren, s);
    w = s->w;
    h = s->h;
    SDL_FreeSurface(s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

void Destroy(SdlTextTextures::Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.outline) SDL_DestroyTexture(e.outline);
}

}  // namespace

SdlTextTextures::~SdlTextTextures() {
    for (auto& [key, e] : entries) Destroy(e);
}

const SdlTextTextures::Entry& SdlTextTextures::Get(const std::string& line, SdlFonts::Face face, int linePixels,
                                                   int outlinePixels) {
    probe.linePixels = linePixels;
    probe.outlinePixels = outlinePixels;
    probe.face = static_cast<int>(face);
    probe.line.assign(line);
    if (auto it = entries.find(probe); it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second;
    }
    Entry e;
    e.lastUsed = frame;
    e.texture = Render(ren, fonts.Get(face, linePixels), line, e.width, e.height);
    if (e.texture && outlinePixels > 0) {
        e.outline = Render(ren, fonts.Get(face, linePixels, outlinePixels), line, e.outlineWidth, e.outlineHeight);
        e.outlinePixels = outlinePixels;
    }
    return entries.emplace(probe, e).first->second;
}

void SdlTextTextures::EndFrame() {
    ++frame;
    if (frame % 60 != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            Destroy(it->second);
            it = entries.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace platform
