#pragma once
#include <map>
#include <tuple>
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;
typedef struct _TTF_Font TTF_Font;

namespace platform {

// Rendered lines of text as white textures (tinted when drawn), by font, pixel size and text. Latin text uses
// DejaVu Sans, text with Hangul or Japanese characters Noto Sans CJK. Entries unused for a while are dropped.
class SdlTextTextures {
public:
    explicit SdlTextTextures(SDL_Renderer* renderer) : ren(renderer) {}
    ~SdlTextTextures();
    SdlTextTextures(const SdlTextTextures&) = delete;
    SdlTextTextures& operator=(const SdlTextTextures&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        unsigned long long lastUsed = 0;
    };
    // One line at a pixel height; texture null when no font could render it.
    const Entry& Get(const std::string& line, int pixelHeight);
    // Ends a frame: drops textures not used for many frames.
    void EndFrame();

private:
    TTF_Font* Font(bool cjk, bool korean, int pixelHeight);
    SDL_Renderer* ren;
    std::map<std::tuple<bool, bool, int>, TTF_Font*> fonts;
    std::unordered_map<std::string, Entry> entries;
    unsigned long long frame = 0;
    bool warned = false;
};

}  // namespace platform
