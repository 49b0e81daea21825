/*
 * Plays a DrawList through an SDL renderer, pass by pass and item by item, so later items cover
 * earlier ones. Most drawing is gathered as triangles in the shared vertices and indices, which
 * hold one texture at a time: Use flushes them when the texture changes. Code that calls SDL to
 * draw or to change the clip must call Flush first, or the waiting triangles would come out in the
 * wrong order or under the wrong clip. Sprite and text textures come from caches the drawer owns,
 * told at the end of Draw that the frame is over. The newest live drawer also supplies the fonts
 * behind TextMetrics.
 */
#include "platform/render/sdl/SdlDrawer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/TextMetrics.h"
#include "platform/render/sdl/SdlAtlas.h"
#include "platform/render/sdl/SdlFonts.h"
#include "platform/render/sdl/SdlSpriteTextures.h"
#include "platform/render/sdl/SdlTextTextures.h"

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// std::lround of a float (halves away from zero), without the library call: a float plus one half is exact in
// double precision, so this rounds every float as lround does.
long Round(float v) {
    const double d = v;
    // The comparison is negated so that a NaN, which fails every comparison, takes this branch
    // too.
    if (!(std::fabs(d) < 1e15)) return std::lround(v);  // far out of range, or not a number
    // The cast cuts toward zero, hence the two forms: 2.5 becomes 3 and -2.5 becomes -3.
    return d >= 0 ? static_cast<long>(d + 0.5) : -static_cast<long>(0.5 - d);
}

// Rounded as Round does (a float up to 255 plus one half is exact in float precision too); not a number is 0.
Uint8 Byte(float v) {
    const float c = v > 0.f ? (v < 1.f ? v : 1.f) : 0.f;
    return static_cast<Uint8>(c * 255.f + 0.5f);
}
SDL_Color ToSdl(const Color& c) { return {Byte(c.r), Byte(c.g), Byte(c.b), Byte(c.a)}; }

// A texture's tint for one copy; the texture is left untinted after it (batched triangles carry their
// colours in their vertices).
struct Tinted {
    SDL_Texture* texture;
    Tinted(SDL_Texture* t, const Color& c) : texture(t) {
        SDL_SetTextureColorMod(t, Byte(c.r), Byte(c.g), Byte(c.b));
        SDL_SetTextureAlphaMod(t, Byte(c.a));
    }
    ~Tinted() {
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
    }
    Tinted(const Tinted&) = delete;
    Tinted& operator=(const Tinted&) = delete;
};

bool OnScreen(float cx, float cy, float radius, int w, int h) {
    // Tests the square around the circle, so it may keep an item just off a corner but does not
    // drop a visible one.
    return cx + radius >= 0 && cy + radius >= 0 && cx - radius <= w && cy - radius <= h;
}

// The drawers alive, newest last: the newest one's fonts measure text.
std::vector<SdlDrawer*>& Live() {
    static std::vector<SdlDrawer*> live;
    return live;
}

void Measure(SdlFonts* f) {
    if (!f) {
        TextMetrics::SetMeasurer({});
        return;
    }
    // The lambda holds a plain pointer to the fonts, so the measurer must be replaced before they
    // are destroyed; the drawer's destructor does so.
    TextMetrics::SetMeasurer([f](std::string_view text, float fontSize, float wrapWidth, std::string_view font) {
        // The wrap width in line heights, which lets one layout serve every size: 200 wide at
        // fontSize 20 is 10.
        const float wrapLines = fontSize > 0 && wrapWidth > 0 ? wrapWidth / fontSize : 0.f;
        const SdlFonts::Layout& layout = f->LayOut(text, font, wrapLines);
        // Layout widths are in pixels at the reference size. A line half of kReferencePixels wide
        // measures 10 at fontSize 20.
        return Vector2{layout.widest / SdlFonts::kReferencePixels * fontSize,
                       static_cast<float>(layout.lines.size()) * fontSize};
    });
}

}  // namespace

SdlDrawer::SdlDrawer(SDL_Renderer* renderer) : ren(renderer), fonts(std::make_unique<SdlFonts>()) {
    SDL_RendererInfo info{};
    software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
    // A software renderer gets no atlas, so both caches below are handed a null pointer.
    if (!software) atlas = std::make_unique<SdlAtlas>(renderer);
    sprites = std::make_unique<SdlSpriteTextures>(renderer, atlas.get());
    texts = std::make_unique<SdlTextTextures>(renderer, *fonts, atlas.get());
    Live().push_back(this);
    Measure(fonts.get());
}

SdlDrawer::~SdlDrawer() {
    auto& live = Live();
    live.erase(std::remove(live.begin(), live.end(), this), live.end());
    // Must come before fonts.reset(): the installed measurer may still point at these fonts. The
    // newest remaining drawer takes over, or the estimate when none is left.
    Measure(live.empty() ? nullptr : live.back()->fonts.get());
    // The text cache was given the fonts and the atlas, and the sprite cache the atlas, so the
    // caches go before what they refer to.
    texts.reset();
    sprites.reset();
    fonts.reset();
    atlas.reset();
}

void SdlDrawer::Draw(const DrawList& list) {
    batchTexture = nullptr;
    vertices.clear();
    indices.clear();
    SDL_RenderSetClipRect(ren, nullptr);
    clipOn = false;
    SDL_SetRenderDrawBlendMode(ren, SDL_BLENDMODE_BLEND);
    // SDL_RenderClear covers the whole target whatever the viewport, so the letter-box borders
    // turn black too.
    SDL_SetRenderDrawColor(ren, 0, 0, 0, 255);
    SDL_RenderClear(ren);
    const SDL_Rect all{0, 0, list.width, list.height};
    for (const DrawPass& pass : list.passes) {
        if (pass.clears) {
            // Triangles of earlier passes must reach the target before the fill, or they would be
            // drawn on top of this pass's background. The clip is lifted so that the fill covers
            // the full logical area.
            Flush();
            if (clipOn) SDL_RenderSetClipRect(ren, nullptr), clipOn = false;
            const Color& c = pass.background;
            SDL_SetRenderDrawColor(ren, Byte(c.r), Byte(c.g), Byte(c.b), 255);
            SDL_RenderFillRect(ren, &all);
        }
        for (const DrawItem& item : pass.items) {
            Clip(list, pass, item);
            switch (item.kind) {
                case DrawItem::Kind::Sprite: DrawSprite(list, pass, item); break;
                case DrawItem::Kind::Text: DrawText(list, pass, item); break;
                case DrawItem::Kind::Rect: DrawRect(list, pass, item); break;
                case DrawItem::Kind::Mesh: DrawMesh(list, pass, item); break;
            }
            // With batching off, each item is sent by itself, in the same order.
            if (!batching) Flush();
        }
    }
    // Sent before the caches' EndFrame, so no waiting triangle still needs one of their textures
    // by then.
    Flush();
    if (clipOn) SDL_RenderSetClipRect(ren, nullptr), clipOn = false;
    texts->EndFrame();
    sprites->EndFrame();
}

void SdlDrawer::Use(SDL_Texture* tex) {
    // Flush draws with the old batchTexture, so it has to run before the assignment. A null
    // texture is a batch of its own: plain coloured triangles.
    if (tex != batchTexture) Flush();
    batchTexture = tex;
}

void SdlDrawer::Flush() {
    if (!indices.empty())
        SDL_RenderGeometry(ren, batchTexture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
    // Cleared even when nothing was drawn. batchTexture stays, so the next item with the same
    // texture starts a new batch without another change.
    vertices.clear();
    indices.clear();
}

void SdlDrawer::AddQuad(SDL_Texture* tex, float l, float t, float r, float b, float u0, float v0, float u1, float v1,
                        const SDL_Color& tint) {
    Use(tex);
    // Taken after Use, which may have emptied the vertices; an index base read earlier would point
    // past the end.
    const int base = static_cast<int>(vertices.size());
    vertices.push_back({{l, t}, tint, {u0, v0}});
    vertices.push_back({{r, t}, tint, {u1, v0}});
    vertices.push_back({{r, b}, tint, {u1, v1}});
    vertices.push_back({{l, b}, tint, {u0, v1}});
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

void SdlDrawer::Copy(const SdlTexturePart& tex, const SDL_Rect& src, const SDL_FRect& dst, const Color& tint) {
    if (software) {
        Flush();
        Tinted tinted(tex.texture, tint);
        // src counts from the picture's own corner, and tex.x and tex.y move it to the picture's
        // place in the texture. The batched path below leaves that shift to U and V.
        const SDL_Rect from{src.x + tex.x, src.y + tex.y, src.w, src.h};
        SDL_RenderCopyF(ren, tex.texture, &from, &dst);
        return;
    }
    AddQuad(tex.texture, dst.x, dst.y, dst.x + dst.w, dst.y + dst.h, tex.U(float(src.x)), tex.V(float(src.y)),
            tex.U(float(src.x + src.w)), tex.V(float(src.y + src.h)), ToSdl(tint));
}

void SdlDrawer::Clip(const DrawList& list, const DrawPass& pass, const DrawItem& item) {
    if (!item.clipped) {
        if (clipOn) Flush(), SDL_RenderSetClipRect(ren, nullptr), clipOn = false;
        return;
    }
    const Vector2 a = list.ToScreen(pass, item.clipMin), b = list.ToScreen(pass, item.clipMax);
    // The corners are ordered after the conversion, since ToScreen may swap which one is smaller.
    // Edges are rounded one by one: 10.4 to 50.6 becomes 10 to 51, 41 pixels wide.
    const int x0 = static_cast<int>(Round(std::min(a.x, b.x))), x1 = static_cast<int>(Round(std::max(a.x, b.x)));
    const int y0 = static_cast<int>(Round(std::min(a.y, b.y))), y1 = static_cast<int>(Round(std::max(a.y, b.y)));
    const int want[4] = {x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)};
    // Neighbouring items with the same clip skip the flush and stay in one batch.
    if (clipOn && std::equal(want, want + 4, clip)) return;
    Flush();
    std::copy(want, want + 4, clip);
    // An empty rectangle would turn clipping off; one pixel off screen clips everything instead.
    const SDL_Rect r = want[2] > 0 && want[3] > 0 ? SDL_Rect{want[0], want[1], want[2], want[3]} : SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(ren, &r);
    clipOn = true;
}

void SdlDrawer::EmitQuads(const SdlTexturePart& tex, const std::vector<Quad>& parts, float w, float h,
                          const DrawItem& item, const Vector2& c) {
    // A negative size means mirrored; w and h are already positive. Quads arrive in source texels
    // and in destination pixels from the unmirrored sprite's top left corner.
    const bool flipX = item.size.x < 0, flipY = item.size.y < 0;
    const SDL_Color tint = ToSdl(item.color);
    if (item.rotation == 0 && !flipX && !flipY) {
        const float x0 = c.x - w * 0.5f, y0 = c.y - h * 0.5f;
        if (parts.size() == 1) {
            // Whole source texels, the destination where the item puts it.
            const Quad& q = parts[0];
            const SDL_Rect src{static_cast<int>(Round(q.sx0)), static_cast<int>(Round(q.sy0)),
                               static_cast<int>(Round(q.sx1 - q.sx0)), static_cast<int>(Round(q.sy1 - q.sy0))};
            const SDL_FRect dst{x0 + q.dx0, y0 + q.dy0, q.dx1 - q.dx0, q.dy1 - q.dy0};
            if (src.w > 0 && src.h > 0 && dst.w > 0 && dst.h > 0) Copy(tex, src, dst, item.color);
            return;
        }
        // Slices meet on whole pixels, so no seam opens or doubles between them.
        for (const Quad& q : parts) {
            const long su0 = Round(q.sx0), sv0 = Round(q.sy0);
            const long su1 = su0 + Round(q.sx1 - q.sx0), sv1 = sv0 + Round(q.sy1 - q.sy0);
            // Two slices sharing an edge round the same sum and so agree: with x0 = 10.3 and a cut
            // at 5.4, both get 16.
            const long l = Round(x0 + q.dx0), r = Round(x0 + q.dx1);
            const long t = Round(y0 + q.dy0), b = Round(y0 + q.dy1);
            // A slice rounded down to nothing is left out.
            if (su1 <= su0 || sv1 <= sv0 || r <= l || b <= t) continue;
            AddQuad(tex.texture, float(l), float(t), float(r), float(b), tex.U(float(su0)), tex.V(float(sv0)),
                    tex.U(float(su1)), tex.V(float(sv1)), tint);
        }
        return;
    }
    // Turned or flipped: the quads as triangles, corners placed around the centre.
    const float a = item.rotation * kPi / 180.f;
    // At 90 degrees cs is 0 and sn is 1, so a corner at (1, 0) from the centre moves to (0, -1),
    // which is up on screen.
    const float cs = std::cos(a), sn = std::sin(a);
    Use(tex.texture);
    auto corner = [&](float lx, float ly, float u, float v) {
        float x = lx - w * 0.5f, y = ly - h * 0.5f;  // from the centre, y down
        // Mirrored before turning, so the flip follows the sprite's own axes and not the screen's.
        if (flipX) x = -x;
        if (flipY) y = -y;
        // Counter-clockwise on screen (y down) for a positive angle.
        const float rx = x * cs + y * sn, ry = -x * sn + y * cs;
        vertices.push_back({{c.x + rx, c.y + ry}, tint, {tex.U(u), tex.V(v)}});
    };
    for (const Quad& q : parts) {
        const int base = static_cast<int>(vertices.size());
        corner(q.dx0, q.dy0, q.sx0, q.sy0);
        corner(q.dx1, q.dy0, q.sx1, q.sy0);
        corner(q.dx1, q.dy1, q.sx1, q.sy1);
        corner(q.dx0, q.dy1, q.sx0, q.sy1);
        for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
    }
}

void SdlDrawer::DrawSprite(const DrawList& list, const DrawPass& pass, const DrawItem& item) {
    const float upp = list.UnitsPerPixel(pass);
    // Guards the divisions below.
    if (upp <= 0) return;
    const Vector2 c = list.ToScreen(pass, item.center);
    // Units divided by units per pixel: a size of 2 at 0.02 is 100 pixels.
    const float w = std::fabs(item.size.x) / upp, h = std::fabs(item.size.y) / upp;
    // The radius covers the sprite at any angle: at 100 x 100 the half diagonal is about 71 and
    // the test uses 142. Anything under half a pixel on a side is skipped.
    if (w < 0.5f || h < 0.5f || !OnScreen(c.x, c.y, 0.71f * (w + h), list.width, list.height)) return;
    const float amount = std::clamp(item.fillAmount, 0.f, 1.f);
    if (item.fill != FillMethod::None && amount <= 0) return;
    const SdlSpriteTextures::Entry& e = sprites->Get(item.name, item.gray, UseAtlas());
    if (!e.texture) return;
    // A full radial fill is the whole sprite, so it takes the ordinary path and keeps its slices;
    // a partial one is drawn without them.
    if (item.fill == FillMethod::Radial360 && amount < 1) {
        DrawRadial(e, w, h, item, c);
        return;
    }
    const float tw = static_cast<float>(e.width), th = static_cast<float>(e.height);
    quads.clear();
    // A negative border on the item means the picture's own. Slicing also needs a middle left
    // between the borders: a border of 10 takes a picture with both sides above 20.
    const int border = item.sliceBorder < 0 ? e.sliceBorder : item.sliceBorder;
    if (border > 0 && 2 * border < std::min(e.width, e.height)) {
        // The border keeps its pixel size; a sprite smaller than its picture shrinks it in proportion.
        const float scale = std::min(1.f, std::min(w, h) / std::min(tw, th));
        // A border of 20 on a 100 x 100 picture drawn 50 x 200 has scale 0.5 and so becomes 10.
        // The cap at half the shorter side keeps opposite borders from overlapping.
        const float db = std::min(border * scale, std::min(w, h) * 0.5f);
        const float b = static_cast<float>(border);
        // Four cuts along each axis, in source texels here and in destination pixels below, give
        // the nine quads by pairing neighbours.
        const float sx[4] = {0, b, tw - b, tw}, sy[4] = {0, b, th - b, th};
        const float dx[4] = {0, db, w - db, w}, dy[4] = {0, db, h - db, h};
        for (int j = 0; j < 3; ++j)
            for (int i = 0; i < 3; ++i) quads.push_back({sx[i], sy[j], sx[i + 1], sy[j + 1], dx[i], dy[j], dx[i + 1], dy[j + 1]});
    } else {
        quads.push_back({0, 0, tw, th, 0, 0, w, h});
    }
    if ((item.fill == FillMethod::Horizontal || item.fill == FillMethod::Vertical) && amount < 1) {
        // Crop every quad to the shown part, the source in proportion.
        float lo = 0, hi = 0;
        if (item.fill == FillMethod::Horizontal) {
            lo = item.fillInvert ? w * (1 - amount) : 0;
            hi = item.fillInvert ? w : w * amount;
        } else {
            // Screen y grows downward, so a vertical fill rises from the bottom: with h = 100 and
            // amount 0.25 it shows 75 to 100, or 0 to 25 when inverted.
            lo = item.fillInvert ? 0 : h * (1 - amount);
            hi = item.fillInvert ? h * amount : h;
        }
        cropped.clear();
        for (Quad q : quads) {
            const bool horizontal = item.fill == FillMethod::Horizontal;
            // The references pick the axis to crop and write into q, which is a copy, so the list
            // being walked is not changed.
            float& d0 = horizontal ? q.dx0 : q.dy0;
            float& d1 = horizontal ? q.dx1 : q.dy1;
            float& s0 = horizontal ? q.sx0 : q.sy0;
            float& s1 = horizontal ? q.sx1 : q.sy1;
            const float n0 = std::max(d0, lo), n1 = std::min(d1, hi);
            // Drops quads outside the shown part. It also drops those of no width, which would
            // divide by zero on the next line.
            if (n1 <= n0) continue;
            const float k = (s1 - s0) / (d1 - d0);
            // A quad covering 0 to 100 from texels 0 to 50 and cut at 25 has k = 0.5 and ends at
            // texel 12.5.
            const float t0 = s0 + (n0 - d0) * k, t1 = s0 + (n1 - d0) * k;
            d0 = n0, d1 = n1, s0 = t0, s1 = t1;
            cropped.push_back(q);
        }
        quads.swap(cropped);
        // Cropped source edges fall between texels: those go through the triangle path, which keeps fractions.
        if (item.rotation == 0 && item.size.x > 0 && item.size.y > 0) {
            const float x0 = c.x - w * 0.5f, y0 = c.y - h * 0.5f;
            // The copies below go straight to the renderer, so the waiting batch has to be drawn
            // first.
            Flush();
            Tinted tinted(e.texture, item.color);
            for (const Quad& q : quads) {
                const SDL_FRect dst{x0 + q.dx0, y0 + q.dy0, q.dx1 - q.dx0, q.dy1 - q.dy0};
                // Source edges widen to whole texels, 3.2 to 7.5 becoming 3 to 8, while the
                // destination keeps its fractions.
                const SDL_Rect src{static_cast<int>(std::floor(q.sx0)), static_cast<int>(std::floor(q.sy0)),
                                   std::max(1, static_cast<int>(std::ceil(q.sx1) - std::floor(q.sx0))),
                                   std::max(1, static_cast<int>(std::ceil(q.sy1) - std::floor(q.sy0)))};
                const SDL_Rect from{src.x + e.x, src.y + e.y, src.w, src.h};
                if (dst.w > 0 && dst.h > 0) SDL_RenderCopyF(ren, e.texture, &from, &dst);
            }
            return;
        }
    }
    EmitQuads(e, quads, w, h, item, c);
}

void SdlDrawer::DrawRadial(const SdlTexturePart& tex, float w, float h, const DrawItem& item, const Vector2& c) {
    // A fan from the centre, clockwise from the top (counter-clockwise when inverted), over the covered angle.
    const float amount = std::clamp(item.fillAmount, 0.f, 1.f);
    // A full turn would take 64 steps, so a quarter takes 16; tiny amounts still get 2.
    const int steps = std::max(2, static_cast<int>(std::ceil(64 * amount)));
    const float a = item.rotation * kPi / 180.f;
    const float cs = std::cos(a), sn = std::sin(a);
    const SDL_Color tint = ToSdl(item.color);
    const float fx = item.size.x < 0 ? -1.f : 1.f, fy = item.size.y < 0 ? -1.f : 1.f;
    Use(tex.texture);
    const int base = static_cast<int>(vertices.size());
    auto point = [&](float ux, float uy) {  // ux, uy in [-1, 1] across the sprite, y down
        const float x = ux * w * 0.5f * fx, y = uy * h * 0.5f * fy;
        const float rx = x * cs + y * sn, ry = -x * sn + y * cs;
        vertices.push_back({{c.x + rx, c.y + ry}, tint, {tex.UOf((ux + 1) * 0.5f), tex.VOf((uy + 1) * 0.5f)}});
    };
    point(0, 0);
    for (int i = 0; i <= steps; ++i) {
        // The angle runs from 0 at the top to the covered share of a turn. At amount 0.25 the last
        // point has t = pi/2, which gives (1, 0), the middle of the right edge; inverting mirrors
        // it to the left.
        const float t = amount * i / steps * 2 * kPi * (item.fillInvert ? -1.f : 1.f);
        // Out to the edge of the square (not a circle), so the corners fill too.
        float dx = std::sin(t), dy = -std::cos(t);
        // At 45 degrees dx and dy are about 0.707 and -0.707, k is about 1.414, and the point
        // lands on the corner (1, -1). Sine and cosine are not both zero at once, so the division
        // holds.
        const float k = 1.f / std::max(std::fabs(dx), std::fabs(dy));
        point(dx * k, dy * k);
        if (i > 0) {
            // Vertex base is the centre and rim point i is base + 1 + i, so this joins the centre,
            // the previous rim point and the new one.
            indices.push_back(base);
            indices.push_back(base + i);
            indices.push_back(base + i + 1);
        }
    }
}

void SdlDrawer::DrawText(const DrawList& list, const DrawPass& pass, const DrawItem& item) {
    const float upp = list.UnitsPerPixel(pass);
    if (upp <= 0 || item.name.empty()) return;
    const int lineHeight = static_cast<int>(Round(std::fabs(item.fontSize) / upp));
    // Text under 4 or over 1024 pixels a line is not drawn at all.
    if (lineHeight < 4 || lineHeight > 1024) return;
    const Vector2 c = list.ToScreen(pass, item.center);
    // The ratio of the item's two sizes widens the text only sideways: a size of (2, 1) doubles
    // the width and keeps the height.
    const float stretch = item.size.y != 0 ? std::fabs(item.size.x / item.size.y) : 1.f;
    // In line heights, the same unit the measurer hands to LayOut, so drawn text wraps where it
    // was measured to.
    const float wrapLines = item.wrapWidth > 0 && item.fontSize != 0 ? item.wrapWidth / std::fabs(item.fontSize) : 0.f;
    // A requested outline is at least one pixel, however thin.
    const int outline = item.outlineWidth > 0 ? std::max(1, static_cast<int>(Round(item.outlineWidth))) : 0;
    const float a = item.rotation * kPi / 180.f;
    const SDL_Color glyphTint = ToSdl(item.color);
    // The outline fades along with the text's own alpha.
    const Color outlineColor = item.outlineColor.WithAlpha(item.outlineColor.a * item.color.a);
    // Outline and glyphs in one texture where the glyphs' tint leaves the outline's colour as it is (a black
    // outline, or white glyphs) and the glyphs are opaque, so nothing of the outline shows through them. The
    // software renderer keeps the two copies, which it draws exactly as before.
    const SDL_Color baked = ToSdl(item.outlineColor);
    // Turned text is ruled out as well, because the combined texture is drawn below as an upright
    // quad.
    const bool combine = batching && !software && outline > 0 && a == 0 && glyphTint.a == 255 &&
                         ((baked.r == 0 && baked.g == 0 && baked.b == 0) ||
                          (glyphTint.r == 255 && glyphTint.g == 255 && glyphTint.b == 255));
    // Packed as red, green, blue, alpha from the top byte down; opaque black is 0x000000ff.
    const uint32_t bakedRgba = uint32_t(baked.r) << 24 | uint32_t(baked.g) << 16 | uint32_t(baked.b) << 8 | baked.a;
    const std::span<const SdlTextTextures::Entry* const> lines =
        texts->GetLines(item.name, item.font, wrapLines, lineHeight, outline, combine, bakedRgba, UseAtlas());
    // Centres the block of lines: three lines of 20 pixels start 30 above c.y.
    const float top = c.y - lines.size() * lineHeight * 0.5f;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A line without a texture draws nothing but keeps its height, since the next line's place
        // comes from i.
        if (!lines[i]) continue;
        const SdlTextTextures::Entry& e = *lines[i];
        const float w = e.width * stretch;
        float x = c.x - w * 0.5f;
        if (item.align == TextAlign::Left) x = c.x;
        if (item.align == TextAlign::Right) x = c.x - w;
        // The glyph picture may be taller or shorter than the line, so it is centred in the line's
        // height.
        const SDL_FRect dst{x, top + i * lineHeight + (lineHeight - e.height) * 0.5f, w, float(e.height)};
        const float o = static_cast<float>(e.outlinePixels);
        // The outline picture starts outlinePixels further out than the glyphs, stretched sideways
        // just as they are.
        const SDL_FRect od{dst.x - o * stretch, dst.y - o, e.outlineWidth * stretch, float(e.outlineHeight)};
        if (e.combined) {
            // The combined texture includes the outline and so fills the outline's rectangle, not
            // that of the glyphs.
            AddQuad(e.glyphs.texture, od.x, od.y, od.x + od.w, od.y + od.h, e.glyphs.UOf(0), e.glyphs.VOf(0),
                    e.glyphs.UOf(1), e.glyphs.VOf(1), glyphTint);
            continue;
        }
        if (a == 0) {
            // The outline goes first so that the glyphs lie over it.
            if (e.outline.texture) Copy(e.outline, {0, 0, e.outlineWidth, e.outlineHeight}, od, outlineColor);
            Copy(e.glyphs, {0, 0, e.width, e.height}, dst, item.color);
            continue;
        }
        // Turned text: each texture copied around the item's centre.
        Flush();
        auto copy = [&](const SdlTexturePart& t, const SDL_FRect& d, const Color& col) {
            Tinted tinted(t.texture, col);
            // The pivot is measured from this rectangle's corner, so lines and outlines all turn
            // around the one point c.
            const SDL_FPoint pivot{c.x - d.x, c.y - d.y};
            const SDL_Rect from{t.x, t.y, t.width, t.height};
            // SDL turns clockwise for positive angles and items turn the other way, hence the
            // minus.
            SDL_RenderCopyExF(ren, t.texture, t.inAtlas() ? &from : nullptr, &d, -item.rotation, &pivot, SDL_FLIP_NONE);
        };
        if (e.outline.texture) copy(e.outline, od, outlineColor);
        copy(e.glyphs, dst, item.color);
    }
}

void SdlDrawer::DrawRect(const DrawList& list, const DrawPass& pass, const DrawItem& item) {
    const float upp = list.UnitsPerPixel(pass);
    if (upp <= 0) return;
    const Vector2 c = list.ToScreen(pass, item.center);
    const float w = std::fabs(item.size.x) / upp, h = std::fabs(item.size.y) / upp;
    if (w <= 0 || h <= 0) return;
    if (item.rotation == 0) {
        // A direct fill, so the waiting batch goes first; the turned rectangle below joins the
        // batch instead.
        Flush();
        SDL_SetRenderDrawColor(ren, Byte(item.color.r), Byte(item.color.g), Byte(item.color.b), Byte(item.color.a));
        const SDL_FRect r{c.x - w * 0.5f, c.y - h * 0.5f, w, h};
        SDL_RenderFillRectF(ren, &r);
        return;
    }
    const float a = item.rotation * kPi / 180.f;
    const float cs = std::cos(a), sn = std::sin(a);
    const SDL_Color tint = ToSdl(item.color);
    // Turned rectangles need no texture and can share a batch with one another and with untextured
    // meshes.
    Use(nullptr);
    const int base = static_cast<int>(vertices.size());
    for (const auto& [x, y] : {std::pair{-1.f, -1.f}, {1.f, -1.f}, {1.f, 1.f}, {-1.f, 1.f}}) {
        const float px = x * w * 0.5f, py = y * h * 0.5f;
        vertices.push_back({{c.x + px * cs + py * sn, c.y - px * sn + py * cs}, tint, {0, 0}});
    }
    for (int k : {0, 1, 2, 0, 2, 3}) indices.push_back(base + k);
}

void SdlDrawer::DrawMesh(const DrawList& list, const DrawPass& pass, const DrawItem& item) {
    const MeshData* m = item.mesh;
    if (!m || m->positions.empty()) return;
    static const SdlTexturePart none;
    // Texture coordinates must match the positions one to one; otherwise the mesh is drawn in its
    // vertex colours alone.
    const bool textured = !m->texture.empty() && m->uvs.size() == m->positions.size();
    const SdlTexturePart& part = textured ? sprites->Get(m->texture, item.gray, UseAtlas()) : none;
    const int count = static_cast<int>(m->positions.size());
    // Checked before anything is added, so a rejected mesh leaves no stray vertices in the batch.
    for (int k : m->indices)
        if (k < 0 || k >= count) return;  // a broken mesh draws nothing rather than reading past its vertices
    auto vertex = [&](int i, Vector2 uv) {
        const Vector2 p = list.ToScreen(pass, m->positions[static_cast<size_t>(i)]);
        // Vertices beyond the end of the colour list count as white, which leaves the item's
        // colour unchanged.
        const Color col = (static_cast<size_t>(i) < m->colors.size() ? m->colors[static_cast<size_t>(i)] : Color::white()) * item.color;
        // Mesh v runs upward and texture rows run downward, so v = 0 becomes the bottom edge.
        return SDL_Vertex{{p.x, p.y}, ToSdl(col), {part.UOf(uv.x), part.VOf(1 - uv.y)}};
    };
    auto inRange = [](Vector2 uv) { return uv.x >= 0 && uv.x <= 1 && uv.y >= 0 && uv.y <= 1; };
    Use(part.texture);
    const int base = static_cast<int>(vertices.size());
    if (!textured || std::all_of(m->uvs.begin(), m->uvs.end(), inRange)) {
        // Here the corners are shared, so each position is added once and the mesh's indices only
        // need shifting by base.
        for (int i = 0; i < count; ++i) vertices.push_back(vertex(i, textured ? m->uvs[static_cast<size_t>(i)] : Vector2{}));
        // Without indices, each three positions in a row form a triangle, and one or two left over
        // are ignored.
        if (m->indices.empty())
            for (int i = 0; i + 2 < count; i += 3) indices.insert(indices.end(), {base + i, base + i + 1, base + i + 2});
        for (int k : m->indices) indices.push_back(base + k);
    } else {
        // The renderer refuses texture coordinates outside 0..1 and cannot repeat a texture: each triangle gets
        // its own corners, moved by whole repeats to start in the first one; what still reaches past the texture's
        // edge is held at the edge.
        std::vector<int> order(m->indices.begin(), m->indices.end());
        if (order.empty())
            for (int i = 0; i < count; ++i) order.push_back(i);
        for (size_t t = 0; t + 2 < order.size(); t += 3) {
            Vector2 uv[3];
            for (int c = 0; c < 3; ++c) uv[c] = m->uvs[static_cast<size_t>(order[t + c])];
            // Corners at u = 1.2, 1.8 and 2.1 have du = 1 and become 0.2, 0.8 and 1.1, the last
            // then held at 1. Moving all three by the same whole number keeps the triangle's
            // mapping in one piece.
            const float du = std::floor(std::min({uv[0].x, uv[1].x, uv[2].x}));
            const float dv = std::floor(std::min({uv[0].y, uv[1].y, uv[2].y}));
            for (int c = 0; c < 3; ++c) {
                // The index is read before the push, when the size is still the new vertex's
                // position.
                indices.push_back(static_cast<int>(vertices.size()));
                vertices.push_back(vertex(order[t + c], {std::clamp(uv[c].x - du, 0.f, 1.f), std::clamp(uv[c].y - dv, 0.f, 1.f)}));
            }
        }
    }
}

}  // namespace platform
