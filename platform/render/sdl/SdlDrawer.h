#pragma once
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;

namespace platform {

class SdlFonts;
class SdlSpriteTextures;
class SdlTextTextures;

// Draws a draw list on any SDL renderer (a window's, or a software renderer on a surface): sprites with tint,
// flips, rotation, nine-slice, fill and grey-scale; text in the game's fonts with wrapping and outlines;
// plain rectangles; meshes; each item clipped to its pass rectangle when it asks. While it lives it
// measures text for TextMetrics with the fonts it draws with.
class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to black, then draws every pass in order.
    void Draw(const DrawList& list);

private:
    struct Quad {
        float sx0, sy0, sx1, sy1;  // source pixels
        float dx0, dy0, dx1, dy1;  // destination, sprite-local pixels from the top left
    };
    void DrawSprite(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    void DrawRadial(SDL_Texture* tex, int tw, int th, float w, float h, const DrawItem& item, const Vector2& c);
    void DrawText(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    void DrawRect(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    void DrawMesh(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    void Clip(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    // Quads of a sprite drawn w × h centred at c (screen), turned and flipped by the item.
    void EmitQuads(SDL_Texture* tex, int tw, int th, const std::vector<Quad>& parts, float w, float h,
                   const DrawItem& item, const Vector2& c);

    SDL_Renderer* ren;
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<SdlSpriteTextures> sprites;
    std::unique_ptr<SdlTextTextures> texts;
    std::vector<Quad> quads, cropped;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool clipOn = false;
    int clip[4] = {0, 0, 0, 0};
};

}  // namespace platform
