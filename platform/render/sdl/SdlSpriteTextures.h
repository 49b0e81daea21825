#pragma once
#include <string>
#include <unordered_map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

// The sprite book's pictures as textures of one renderer, made on first use and kept (and on demand a grey
// copy of a picture, by luminance); dropped together when the sprite book's pictures change.
class SdlSpriteTextures {
public:
    explicit SdlSpriteTextures(SDL_Renderer* renderer) : ren(renderer) {}
    ~SdlSpriteTextures();
    SdlSpriteTextures(const SdlSpriteTextures&) = delete;
    SdlSpriteTextures& operator=(const SdlSpriteTextures&) = delete;

    struct Entry {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0, sliceBorder = 0;
    };
    // The texture of a sprite name, or of its grey copy (texture null when it could not be made).
    const Entry& Get(const std::string& name, bool gray = false);

private:
    void Clear();
    SDL_Renderer* ren;
    std::unordered_map<std::string, Entry> entries;
    std::unordered_map<std::string, Entry> grays;
    unsigned generation = 0;
};

}  // namespace platform
