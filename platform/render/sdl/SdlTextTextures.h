#pragma once
#include <string>
#include <unordered_map>

#include "platform/render/sdl/SdlFonts.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// Rendered lines of text as white textures (tinted when drawn), by face, line height, outline and text: the
// glyphs, and for outlined text the outline behind them. Entries unused for a while are dropped.
class SdlTextTextures {
public:
    SdlTextTextures(SDL_Renderer* renderer, SdlFonts& fonts) : ren(renderer), fonts(fonts) {}
    ~SdlTextTextures();
    SdlTextTextures(const SdlTextTextures&) = delete;
    SdlTextTextures& operator=(const SdlTextTextures&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;  // the glyphs
        SDL_Texture* outline = nullptr;  // the glyphs widened by the outline (drawn first), or null
        int width = 0, height = 0;
        int outlineWidth = 0, outlineHeight = 0, outlinePixels = 0;
        unsigned long long lastUsed = 0;
    };
    // One line at a line height; texture null when no font could render it.
    const Entry& Get(const std::string& line, SdlFonts::Face face, int linePixels, int outlinePixels);
    // Ends a frame: drops textures not used for many frames.
    void EndFrame();

private:
    struct Key {
        int linePixels, outlinePixels, face;
        std::string line;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        size_t operator()(const Key& k) const {
            return std::hash<std::string>()(k.line) ^ (static_cast<size_t>(k.linePixels) * 0x9e3779b97f4a7c15ull) ^
                   (static_cast<size_t>(k.outlinePixels) << 40) ^ (static_cast<size_t>(k.face) << 52);
        }
    };
    SDL_Renderer* ren;
    SdlFonts& fonts;
    // Looked up for every line drawn each frame: a plain key, not a string built per lookup.
    Key probe;
    std::unordered_map<Key, Entry, KeyHash> entries;
    unsigned long long frame = 0;
};

}  // namespace platform
