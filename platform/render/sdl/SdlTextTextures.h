#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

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
        unsigned long long lastUsed = 0;
    };
    // One line at a line height; texture null when no font could render it.
    const Entry& Get(const std::string& line, SdlFonts::Face face, int linePixels, int outlinePixels);
    // The same line with an outline of `outlinePixels` (> 0) in the colour 0xRRGGBBAA under white glyphs, in one
    // texture; `combined` is false (and the glyphs and outline are apart) when it could not be made.
    const Entry& GetCombined(const std::string& line, SdlFonts::Face face, int linePixels, int outlinePixels,
                             uint32_t outlineRgba);
    // Ends a frame: drops textures not used for many frames.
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
    const Entry& Find(const std::string& line, SdlFonts::Face face, int linePixels, int outlinePixels,
                      uint32_t outlineRgba, bool combined);
    SDL_Renderer* ren;
    SdlFonts& fonts;
    // Looked up for every line drawn each frame: a plain key, not a string built per lookup.
    Key probe;
    std::unordered_map<Key, Entry, KeyHash> entries;
    unsigned long long frame = 0;
};

}  // namespace platform
