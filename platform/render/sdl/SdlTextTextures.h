#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/sdl/SdlFonts.h"
#include "platform/render/sdl/SdlTexturePart.h"

struct SDL_Renderer;

namespace platform {

class SdlAtlas;

// Rendered lines of text as white textures (tinted when drawn), by face, line height, outline and text: the
// glyphs, and for outlined text the outline behind them, or both in one texture (the outline in its own colour
// under white glyphs). Given an atlas, a line's glyphs and outline go there where they fit (never combined); its
// place is freed when the line is dropped. Entries unused for a while are dropped.
class SdlTextTextures {
public:
    SdlTextTextures(SDL_Renderer* renderer, SdlFonts& fonts, SdlAtlas* atlas) : ren(renderer), fonts(fonts), atlas(atlas) {}
    ~SdlTextTextures();
    SdlTextTextures(const SdlTextTextures&) = delete;
    SdlTextTextures& operator=(const SdlTextTextures&) = delete;

    struct Entry {
        SdlTexturePart glyphs;   // the glyphs (combined: with the outline, outline-sized)
        SdlTexturePart outline;  // the glyphs widened by the outline (drawn first), or no texture
        int width = 0, height = 0;  // of the glyphs
        int outlineWidth = 0, outlineHeight = 0, outlinePixels = 0;
        bool combined = false;
        mutable unsigned long long lastUsed = 0;
    };
    // The lines of a text laid out (SdlFonts::LayOut) at a line height with an outline of `outlinePixels`, each
    // line's textures, or null for an empty line or one no font could render. With `combine` (and an outline) a
    // line's outline, in the colour 0xRRGGBBAA, and its white glyphs are one texture (`combined`; false where that
    // could not be made); with `inAtlas` new lines go to the atlas instead. Found with one lookup of the whole
    // text, not one for the layout and one per line. Valid until the next call.
    std::span<const Entry* const> GetLines(std::string_view text, std::string_view font, float wrapLines, int linePixels,
                          int outlinePixels, bool combine, uint32_t outlineRgba, bool inAtlas = false);
    // Ends a frame: drops textures not used for many frames (and the laid-out texts that used them).
    void EndFrame();

private:
    struct Key {
        int linePixels, outlinePixels, face;
        uint32_t outlineRgba;
        bool combined;
        std::string line;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.line) ^ (static_cast<size_t>(k.linePixels) * 0x9e3779b97f4a7c15ull) ^
                   (static_cast<size_t>(k.outlinePixels) << 40) ^ (static_cast<size_t>(k.face) << 52) ^
                   (k.combined ? static_cast<size_t>(k.outlineRgba) * 0xff51afd7ed558ccdull : 0);
        }
    };
    struct Lines {
        std::vector<const Entry*> lines;
    };
    // Marks the lines' textures used this frame.
    const Lines& Used(const Lines& lines) const;
    // One line's textures, made on first use.
    const Entry& Find(const std::string& line, SdlFonts::Face face, int linePixels, int outlinePixels,
                      uint32_t outlineRgba, bool combined, bool inAtlas);
    void Destroy(Entry& e);
    SDL_Renderer* ren;
    SdlFonts& fonts;
    SdlAtlas* atlas;
    // Looked up for every line drawn each frame: a plain key, not a string built per lookup.
    Key probe;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::string textProbe;  // the key of GetLines being looked up (kept to reuse its storage)
    std::unordered_map<std::string, Lines> texts;
    // The texts of the last frame in the order they were asked for: a frame mostly draws what the last one did,
    // in the same order, so the n-th text is first compared with the last frame's n-th, field by field, and a
    // text of one line is drawn from the copy of its entry kept here (the list is read in order, the entries
    // lie all over the heap). The entries' last use is brought up to date from here before entries are dropped.
    struct Recent {
        float wrapLines = 0;
        int linePixels = 0, outlinePixels = 0;
        uint32_t rgba = 0;
        bool combine = false;
        bool single = false;  // one line, copied into `only`
        std::string font, text;
        const Lines* lines = nullptr;
        unsigned long long frame = 0;  // the frame it was last drawn in
        Entry only;
        const Entry* onlyAt = nullptr;
    };
    // Brings the last use of a recent text's entries up to its own.
    static void Stamp(const Recent& r);
    void StampAll();
    std::vector<Recent> recent;
    size_t recentAt = 0;
    unsigned long long frame = 0;
};

}  // namespace platform
