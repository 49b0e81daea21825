#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/render/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Rendered lines of text as white textures (tinted when drawn), by face, line height, outline and text: the
// glyphs, and for outlined text the outline behind them, or both in one texture (the outline in its own colour
// under white glyphs). Entries unused for a while are dropped.
class SdlTextTextures {
public:
    SdlTextTextures(SDL_Renderer* renderer, SdlFonts& fonts) : ren(renderer), fonts(fonts) {}
    ~SdlTextTextures();
    SdlTextTextures(const SdlTextTextures&) = delete;
    SdlTextTextures& operator=(const SdlTextTextures&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;  // the glyphs (combined: with the outline, outline-sized)
        SDL_Texture* outline = nullptr;  // the glyphs widened by the outline (drawn first), or null
        int width = 0, height = 0;       // of the glyphs
        int outlineWidth = 0, outlineHeight = 0, outlinePixels = 0;
        bool combined = false;
        mutable unsigned long long lastUsed = 0;
    };
    // The lines of a text laid out (SdlFonts::LayOut) at a line height with an outline of `outlinePixels`, each
    // line's textures, or null for an empty line or one no font could render. With `combine` (and an outline) a
    // line's outline, in the colour 0xRRGGBBAA, and its white glyphs are one texture (`combined`; false where that
    // could not be made). Found with one lookup of the whole text, not one for the layout and one per line.
    struct Lines {
        std::vector<const Entry*> lines;
    };
    const Lines& GetLines(std::string_view text, std::string_view font, float wrapLines, int linePixels,
                          int outlinePixels, bool combine, uint32_t outlineRgba);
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
    // Marks the lines' textures used this frame.
    const Lines& Used(const Lines& lines) const;
    // One line's textures, made on first use.
    const Entry& Find(const std::string& line, SdlFonts::Face face, int linePixels, int outlinePixels,
                      uint32_t outlineRgba, bool combined);
    SDL_Renderer* ren;
    SdlFonts& fonts;
    // Looked up for every line drawn each frame: a plain key, not a string built per lookup.
    Key probe;
    std::unordered_map<Key, Entry, KeyHash> entries;
    std::string textProbe;  // the key of GetLines being looked up (kept to reuse its storage)
    std::unordered_map<std::string, Lines> texts;
    // The texts of the last frame in the order they were asked for: a frame mostly draws what the last one did,
    // in the same order, so the n-th text is first compared with the last frame's n-th.
    struct Recent {
        std::string key;
        const Lines* lines;
    };
    std::vector<Recent> recent;
    size_t recentAt = 0;
    unsigned long long frame = 0;
};

}  // namespace platform
