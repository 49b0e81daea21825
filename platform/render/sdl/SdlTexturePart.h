#pragma once

struct SDL_Texture;

namespace platform {

// A picture as the drawer samples it: a texture of its own (at 0, 0, the texture's size) or a place in an
// atlas page (`page` >= 0) with a one-texel border that repeats the picture's edges, so filtering at the edges
// reads what it reads from a texture of its own.
struct SdlTexturePart {
    SDL_Texture* texture = nullptr;
    int x = 0, y = 0;                        // the picture's top-left texel in the texture
    int width = 0, height = 0;               // the picture's size
    int textureWidth = 0, textureHeight = 0;
    int page = -1;                           // the atlas page, or -1: the texture is the picture's own
    int slotX = 0, slotY = 0, slotW = 0, slotH = 0;  // the atlas place, border included

    bool inAtlas() const { return page >= 0; }
    // Texture coordinates of a point of the picture in its pixels.
    float U(float px) const { return (static_cast<float>(x) + px) * (1.f / static_cast<float>(textureWidth)); }
    float V(float py) const { return (static_cast<float>(y) + py) * (1.f / static_cast<float>(textureHeight)); }
    // Texture coordinates of a point of the picture in fractions of its size (0..1).
    float UOf(float u) const { return inAtlas() ? U(u * static_cast<float>(width)) : u; }
    float VOf(float v) const { return inAtlas() ? V(v * static_cast<float>(height)) : v; }
};

}  // namespace platform
