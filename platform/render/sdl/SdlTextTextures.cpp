/*
 * Turns laid-out text into cached textures, one entry per distinct line. GetLines tries three
 * steps, cheapest first: the same position in the last frame's list, then the map of whole texts,
 * then a layout with a Find for each line. Texts and the recent list hold plain pointers into the
 * entries and each other, so both are cleared whenever an entry is erased. EndFrame must be called
 * once per frame: it restarts the position count and advances the clock by which old entries are
 * dropped.
 */
#include "platform/render/sdl/SdlTextTextures.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/sdl/SdlAtlas.h"

namespace platform {
namespace {

constexpr unsigned long long kKeepFrames = 120;
constexpr size_t kMaxTexts = 4096;

// One line in white, as 32-bit ARGB pixels (null when the font is missing or cannot render it).
SDL_Surface* RenderSurface(TTF_Font* font, const std::string& line) {
    if (!font) return nullptr;
    // The caller owns the returned surface and must free it.
    SDL_Surface* s = TTF_RenderUTF8_Blended(font, line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!s || s->format->format == SDL_PIXELFORMAT_ARGB8888) return s;
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(s);
    return argb;
}

// A surface as a texture of its own.
SdlTexturePart ToTexture(SDL_Renderer* ren, SDL_Surface* s) {
    SdlTexturePart part;
    part.texture = SDL_CreateTextureFromSurface(ren, s);
    if (part.texture) SDL_SetTextureBlendMode(part.texture, SDL_BLENDMODE_BLEND);
    part.width = part.textureWidth = s->w;
    part.height = part.textureHeight = s->h;
    return part;
}

// A 32-bit ARGB surface copied into the atlas.
bool ToAtlas(SdlAtlas& atlas, SDL_Surface* s, SdlTexturePart& out) {
    if (SDL_LockSurface(s) != 0) return false;
    const bool added = atlas.Add(static_cast<const uint32_t*>(s->pixels), s->w, s->h, s->pitch, out);
    SDL_UnlockSurface(s);
    return added;
}

// The white glyphs laid over the outline (in the colour 0xRRGGBBAA) at `offset` pixels in, with premultiplied
// alpha: what the two blended in turn leave, so one copy draws what two did (premultiplied, its filtered edges
// between glyph and outline blend as the two textures' edges did).
SDL_Surface* Combine(SDL_Surface* glyphs, SDL_Surface* outline, int offset, uint32_t rgba) {
    // The result has the outline's size, since the outline reaches `offset` pixels past the glyphs
    // on each side. With offset 2, pixel (2, 2) takes glyph pixel (0, 0), and the first two rows
    // have no glyph row.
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
            // Only the glyphs' alpha is read, as their colour is known to be white.
            const float ga = g && gx >= 0 && gx < glyphs->w ? float(g[gx] >> 24) / 255.f : 0.f;
            const float oa = float(o[x] >> 24) / 255.f * oalpha;
            const float a = ga + oa * (1 - ga);
            uint32_t px = 0;
            for (int c = 0; c < 3; ++c) {
                // Glyph over outline, already multiplied by alpha. With glyph alpha 51 (0.2) over
                // a solid outline pixel in 0xFF0000FF, the alpha is 0.2 + 0.8 = 1, red is 51 + 204
                // = 255, green and blue are 51, and the pixel becomes 0xFFFF3333.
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

}  // namespace

// Resets only the two parts; the entry's sizes stay, so Find can fill the parts again after a
// failed attempt. Atlas places are given back through the atlas, which therefore has to outlive
// this object.
void SdlTextTextures::Destroy(Entry& e) {
    for (SdlTexturePart* part : {&e.glyphs, &e.outline}) {
        if (part->inAtlas()) atlas->Remove(*part);
        else if (part->texture) SDL_DestroyTexture(part->texture);
        *part = {};
    }
}

SdlTextTextures::~SdlTextTextures() {
    for (auto& [key, e] : entries) Destroy(e);
}

const SdlTextTextures::Entry& SdlTextTextures::Find(const std::string& line, SdlFonts::Face face, int linePixels,
                                                    int outlinePixels, uint32_t outlineRgba, bool combined,
                                                    bool inAtlas) {
    probe.linePixels = linePixels;
    probe.outlinePixels = outlinePixels;
    probe.face = static_cast<int>(face);
    // The outline colour counts only when it is baked into the texture; otherwise 0 lets lines
    // that differ just in outline colour share an entry. Atlas placement is not in the key, so a
    // cached line stays where it was first put.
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
        e.glyphs = ToTexture(ren, both);
        static const SDL_BlendMode premultiplied =
            SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                       SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        // A renderer may refuse a custom blend mode. The texture is then dropped, `combined` stays
        // false, and the separate textures are made further down.
        if (e.glyphs.texture && SDL_SetTextureBlendMode(e.glyphs.texture, premultiplied) != 0) Destroy(e);
        e.combined = e.glyphs.texture != nullptr;
        SDL_FreeSurface(both);
    }
    if (!e.combined && glyphs && inAtlas && atlas && !combined) {
        // Both parts in the atlas, or neither.
        if (ToAtlas(*atlas, glyphs, e.glyphs) && outline && !ToAtlas(*atlas, outline, e.outline)) Destroy(e);
    }
    if (!e.combined && glyphs && !e.glyphs.texture) {
        e.glyphs = ToTexture(ren, glyphs);
        if (e.glyphs.texture && outline) e.outline = ToTexture(ren, outline);
    }
    if (glyphs) SDL_FreeSurface(glyphs);
    if (outline) SDL_FreeSurface(outline);
    // A line that could not be rendered is stored too, without a texture, so it is not tried again
    // on each lookup. Map nodes do not move on a rehash, so pointers to entries hold until the
    // entry is erased.
    return entries.emplace(probe, e).first->second;
}

std::span<const SdlTextTextures::Entry* const> SdlTextTextures::GetLines(std::string_view text, std::string_view font,
                                                                        float wrapLines, int linePixels,
                                                                        int outlinePixels, bool combine,
                                                                        uint32_t outlineRgba, bool inAtlas) {
    combine = combine && outlinePixels > 0 && !inAtlas;
    const uint32_t rgba = combine ? outlineRgba : 0;
    const size_t at = recentAt++;
    if (at < recent.size()) {
        Recent& r = recent[at];
        // wrapLines is compared by its bytes, as in the text key, so both lookups agree on what is
        // equal.
        if (r.linePixels == linePixels && r.outlinePixels == outlinePixels && r.rgba == rgba && r.combine == combine &&
            std::memcmp(&r.wrapLines, &wrapLines, sizeof wrapLines) == 0 && r.text == text && r.font == font) {
            // Only the slot is marked here, not the entries; Stamp passes the frame on later,
            // which keeps this path away from the heap.
            r.frame = frame;
            if (!r.single) return r.lines->lines;
            // Set anew on each hit, because growing the vector moves the slot and its copy.
            r.onlyAt = &r.only;
            return {&r.onlyAt, 1};
        }
        // The slot is about to be overwritten, and it may hold the only record of when its entries
        // were last used.
        Stamp(r);
    }
    // The sizes' bytes, the font, a zero byte and the text.
    textProbe.assign(reinterpret_cast<const char*>(&wrapLines), sizeof wrapLines);
    textProbe.append(reinterpret_cast<const char*>(&linePixels), sizeof linePixels);
    textProbe.append(reinterpret_cast<const char*>(&outlinePixels), sizeof outlinePixels);
    textProbe.append(reinterpret_cast<const char*>(&rgba), sizeof rgba);
    textProbe += combine ? '1' : '0';
    textProbe += font;
    // The zero byte keeps font "a" with text "bc" apart from font "ab" with text "c".
    textProbe += '\0';
    textProbe += text;
    const Lines* lines = nullptr;
    if (auto it = texts.find(textProbe); it != texts.end()) {
        lines = &Used(it->second);
    } else {
        // The last uses are saved before the slots go. The entries themselves stay, so a text
        // asked for again needs a new layout but no new rendering.
        if (texts.size() >= kMaxTexts) StampAll(), texts.clear(), recent.clear();
        const SdlFonts::Layout& layout = fonts.LayOut(text, font, wrapLines);
        Lines made;
        for (const std::string& line : layout.lines) {
            const Entry* e = nullptr;
            if (!line.empty()) e = &Find(line, layout.face, linePixels, outlinePixels, outlineRgba, combine, inAtlas);
            made.lines.push_back(e && e->glyphs.texture ? e : nullptr);
        }
        lines = &texts.emplace(textProbe, std::move(made)).first->second;
    }
    // After a clear in mid-frame the list is shorter than the position, and a slot cannot be added
    // with a gap before it. The list fills again from position 0 next frame.
    if (at > recent.size()) return lines->lines;
    if (at == recent.size()) recent.emplace_back();
    Recent& r = recent[at];
    r.wrapLines = wrapLines;
    r.linePixels = linePixels;
    r.outlinePixels = outlinePixels;
    r.rgba = rgba;
    r.combine = combine;
    r.font.assign(font);
    r.text.assign(text);
    r.lines = lines;
    r.frame = frame;
    r.single = lines->lines.size() == 1 && lines->lines[0];
    if (r.single) r.only = *lines->lines[0];
    return lines->lines;
}

void SdlTextTextures::Stamp(const Recent& r) {
    if (!r.lines) return;
    for (const Entry* e : r.lines->lines)
        if (e) e->lastUsed = std::max(e->lastUsed, r.frame);
}

void SdlTextTextures::StampAll() {
    for (const Recent& r : recent) Stamp(r);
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
    // Has to run before the ages are tested: entries drawn through the recent list still carry an
    // old lastUsed.
    StampAll();
    for (auto it = entries.begin(); it != entries.end();) {
        // The check runs every 60 frames, so an entry last used in frame 59 goes at frame 180 (121
        // > 120), while one used in frame 60 stays until 240.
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
