#include "platform/render/sdl/SdlTextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

constexpr unsigned long long kKeepFrames = 120;
constexpr size_t kMaxTexts = 4096;

// One line in white, as 32-bit ARGB pixels (null when the font is missing or cannot render it).
SDL_Surface* RenderSurface(TTF_Font* font, const std::string& line) {
    if (!font) return nullptr;
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

SDL_Texture* ToTexture(SDL_Renderer* ren, SDL_Surface* s) {
    SDL_Texture* t = SDL_CreateTextureFromSurface(ren, s);
    if (t) SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
}

// The white glyphs laid over the outline (in the colour 0xRRGGBBAA) at `offset` pixels in, with premultiplied
// alpha: what the two blended in turn leave, so one copy draws what two did (premultiplied, its filtered edges
// between glyph and outline blend as the two textures' edges did).
SDL_Surface* Combine(SDL_Surface* glyphs, SDL_Surface* outline, int offset, uint32_t rgba) {
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, outline->w, outline->h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return nullptr;
    const float orgb[3] = {float(rgba >> 24), float(rgba >> 16 & 0xff), float(rgba >> 8 & 0xff)};
    const float oalpha = float(rgba & 0xff) / 255.f;
    SDL_LockSurface(glyphs);
    SDL_LockSurface(outline);
    SDL_LockSurface(out);
    auto row = [](SDL_Surface* s, int y) { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch); };
    for (int y = 0; y < out->h; ++y) {
        const uint32_t* o = row(outline, y);
        const int gy = y - offset;
        const uint32_t* g = gy >= 0 && gy < glyphs->h ? row(glyphs, gy) : nullptr;
        uint32_t* d = row(out, y);
        for (int x = 0; x < out->w; ++x) {
            const int gx = x - offset;
            const float ga = g && gx >= 0 && gx < glyphs->w ? float(g[gx] >> 24) / 255.f : 0.f;
            const float oa = float(o[x] >> 24) / 255.f * oalpha;
            const float a = ga + oa * (1 - ga);
            uint32_t px = 0;
            for (int c = 0; c < 3; ++c) {
                const float v = 255.f * ga + orgb[c] * oa * (1 - ga);
                px = px << 8 | static_cast<uint32_t>(std::lround(std::clamp(v, 0.f, 255.f)));
            }
            d[x] = static_cast<uint32_t>(std::lround(a * 255.f)) << 24 | px;
        }
    }
    SDL_UnlockSurface(out);
    SDL_UnlockSurface(outline);
    SDL_UnlockSurface(glyphs);
    return out;
}

void Destroy(SdlTextTextures::Entry& e) {
    if (e.texture) SDL_DestroyTexture(e.texture);
    if (e.outline) SDL_DestroyTexture(e.outline);
}

}  // namespace

SdlTextTextures::~SdlTextTextures() {
    for (auto& [key, e] : entries) Destroy(e);
}

const SdlTextTextures::Entry& SdlTextTextures::Find(const std::string& line, SdlFonts::Face face, int linePixels,
                                                    int outlinePixels, uint32_t outlineRgba, bool combined) {
    probe.linePixels = linePixels;
    probe.outlinePixels = outlinePixels;
    probe.face = static_cast<int>(face);
    probe.outlineRgba = combined ? outlineRgba : 0;
    probe.combined = combined;
    probe.line.assign(line);
    if (auto it = entries.find(probe); it != entries.end()) {
        it->second.lastUsed = frame;
        return it->second;
    }
    Entry e;
    e.lastUsed = frame;
    SDL_Surface* glyphs = RenderSurface(fonts.Get(face, linePixels), line);
    SDL_Surface* outline = glyphs && outlinePixels > 0 ? RenderSurface(fonts.Get(face, linePixels, outlinePixels), line) : nullptr;
    if (glyphs) e.width = glyphs->w, e.height = glyphs->h;
    if (outline) e.outlineWidth = outline->w, e.outlineHeight = outline->h, e.outlinePixels = outlinePixels;
    SDL_Surface* both = combined && outline ? Combine(glyphs, outline, outlinePixels, outlineRgba) : nullptr;
    if (both) {
        e.texture = SDL_CreateTextureFromSurface(ren, both);
        static const SDL_BlendMode premultiplied =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (e.texture && SDL_SetTextureBlendMode(e.texture, premultiplied) != 0) SDL_DestroyTexture(e.texture), e.texture = nullptr;
        e.combined = e.texture != nullptr;
        SDL_FreeSurface(both);
    }
    if (!e.combined) {
        if (glyphs) e.texture = ToTexture(ren, glyphs);
        if (e.texture && outline) e.outline = ToTexture(ren, outline);
    }
    if (glyphs) SDL_FreeSurface(glyphs);
    if (outline) SDL_FreeSurface(outline);
    return entries.emplace(probe, e).first->second;
}

const SdlTextTextures::Lines& SdlTextTextures::GetLines(std::string_view text, std::string_view font, float wrapLines,
                                                        int linePixels, int outlinePixels, bool combine,
                                                        uint32_t outlineRgba) {
    // The sizes' bytes, the font, a zero byte and the text.
    combine = combine && outlinePixels > 0;
    const uint32_t rgba = combine ? outlineRgba : 0;
    textProbe.assign(reinterpret_cast<const char*>(&wrapLines), sizeof wrapLines);
    textProbe.append(reinterpret_cast<const char*>(&linePixels), sizeof linePixels);
    textProbe.append(reinterpret_cast<const char*>(&outlinePixels), sizeof outlinePixels);
    textProbe.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
    textProbe += combine ? '1' : '0';
    textProbe += font;
    textProbe += '\0';
    textProbe += text;
    const size_t at = recentAt++;
    if (at < recent.size() && recent[at].key == textProbe) return Used(*recent[at].lines);
    const Lines* lines = nullptr;
    if (auto it = texts.find(textProbe); it != texts.end()) {
        lines = &Used(it->second);
    } else {
        if (texts.size() >= kMaxTexts) texts.clear(), recent.clear();
        const SdlFonts::Layout& layout = fonts.LayOut(text, font, wrapLines);
        Lines made;
        for (const std::string& line : layout.lines) {
            const Entry* e = nullptr;
            if (!line.empty()) e = &Find(line, layout.face, linePixels, outlinePixels, outlineRgba, combine);
            made.lines.push_back(e && e->texture ? e : nullptr);
        }
        lines = &texts.emplace(textProbe, std::move(made)).first->second;
    }
    if (at < recent.size()) recent[at] = {textProbe, lines};
    else if (at == recent.size()) recent.push_back({textProbe, lines});
    return *lines;
}

const SdlTextTextures::Lines& SdlTextTextures::Used(const Lines& lines) const {
    for (const Entry* e : lines.lines)
        if (e) e->lastUsed = frame;
    return lines;
}

void SdlTextTextures::EndFrame() {
    ++frame;
    recentAt = 0;
    if (frame % 60 != 0) return;
    for (auto it = entries.begin(); it != entries.end();) {
        if (frame - it->second.lastUsed > kKeepFrames) {
            Destroy(it->second);
            it = entries.erase(it);
            texts.clear();  // they may name it
            recent.clear();
        } else {
            ++it;
        }
    }
}

}  // namespace platform
