#pragma once
#include <memory>
#include <vector>

#include "platform/render/DrawList.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Vertex;
struct SDL_Color;
struct SDL_Rect;
struct SDL_FRect;

namespace platform {

class SdlAtlas;
class SdlFonts;
class SdlSpriteTextures;
class SdlTextTextures;
struct SdlTexturePart;

// Draws a draw list on any SDL renderer (a window's, or a software renderer on a surface): sprites with tint,
// flips, rotation, nine-slice, fill and grey-scale; text in the game's fonts with wrapping and outlines;
// plain rectangles; meshes; each item clipped to its pass rectangle when it asks. While it lives it
// measures text for TextMetrics with the fonts it draws with.
// Items in a row that sample the same texture under the same clip go to the renderer as one batch of
// triangles. Small sprites and lines of text share a few atlas textures (not on the software renderer), so a
// run of them is one batch whatever they show; a line that finds no room there and is opaque and outlined is
// one texture of its own (its outline and glyphs together) where that draws the same pixels as the two drawn
// in turn.
class SdlDrawer {
public:
    explicit SdlDrawer(SDL_Renderer* renderer);
    ~SdlDrawer();
    SdlDrawer(const SdlDrawer&) = delete;
    SdlDrawer& operator=(const SdlDrawer&) = delete;

    // Clears to black, then draws every pass in order.
    void Draw(const DrawList& list);
    // Off: every item goes to the renderer on its own, pictures first drawn after this have textures of their
    // own and outlines are drawn under their glyphs as a second texture, as the drawer once did (the picture the
    // batched drawing is checked against). On by default.
    void SetBatching(bool on) { batching = on; }

private:
    struct Quad {
        float sx0, sy0, sx1, sy1;  // source pixels
        float dx0, dy0, dx1, dy1;  // destination, sprite-local pixels from the top left
    };
    void DrawSprite(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    void DrawRadial(const SdlTexturePart& tex, float w, float h, const DrawItem& item, const Vector2& c);
    void DrawText(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    void DrawRect(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    void DrawMesh(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    void Clip(const DrawList& list, const DrawPass& pass, const DrawItem& item);
    // Quads of a sprite drawn w × h centred at c (screen), turned and flipped by the item.
    void EmitQuads(const SdlTexturePart& tex, const std::vector<Quad>& parts, float w, float h,
                   const DrawItem& item, const Vector2& c);
    // Starts or goes on with the batch of `tex` (null: plain colours); the caller appends its vertices and
    // indices (numbered from `vertices.size()` at the call).
    void Use(SDL_Texture* tex);
    // Sends the batch to the renderer; called before any other drawing call and at the end of a frame.
    void Flush();
    // A part of a picture (whole texels) copied into a screen rectangle with a tint: one copy on the software
    // renderer (its triangles land a pixel off where its copies do), a quad of the batch elsewhere.
    void Copy(const SdlTexturePart& tex, const SDL_Rect& src, const SDL_FRect& dst, const Color& tint);
    // Whether pictures first drawn now go to the atlas.
    bool UseAtlas() const { return batching && atlas; }
    // An axis-aligned quad of a texture: screen corners, texture coordinates in 0..1, one colour.
    void AddQuad(SDL_Texture* tex, float l, float t, float r, float b, float u0, float v0, float u1, float v1,
                 const SDL_Color& tint);

    SDL_Renderer* ren;
    std::unique_ptr<SdlAtlas> atlas;  // null on the software renderer; outlives the caches that hold places in it
    std::unique_ptr<SdlFonts> fonts;
    std::unique_ptr<SdlSpriteTextures> sprites;
    std::unique_ptr<SdlTextTextures> texts;
    std::vector<Quad> quads, cropped;
    // The open batch: what it samples and its triangles.
    SDL_Texture* batchTexture = nullptr;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    bool batching = true;
    bool software = false;  // SDL's software renderer
    bool clipOn = false;
    int clip[4] = {0, 0, 0, 0};
};

}  // namespace platform
