/*
 * Rasterises a draw list on the CPU. Render walks the passes in list order, so later items paint
 * over earlier ones, and hands sprite items to DrawSprite, which gets the picture from SpriteBook
 * and converts the item's size and centre to pixels. From there it works backwards, from output
 * pixels in a bounding box to source texels, and Blend mixes the texel found into the output.
 */
#include "platform/render/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/render/NineSlice.h"
#include "platform/render/SpriteBook.h"

namespace platform {
namespace {

void Fill(Image& img, const Color& c) {
    const uint8_t px[4] = {static_cast<uint8_t>(std::lround(c.r * 255)), static_cast<uint8_t>(std::lround(c.g * 255)),
                           static_cast<uint8_t>(std::lround(c.b * 255)), 255};
    for (size_t i = 0; i < img.rgba.size(); i += 4) std::copy(px, px + 4, &img.rgba[i]);
}

// The output is treated as opaque, so its own alpha plays no part in the mix and is written back
// as 255.
void Blend(uint8_t* d, const uint8_t* s, const Color& tint) {
    const float a = s[3] / 255.f * tint.a;
    if (a <= 0) return;
    const float t[3] = {tint.r, tint.g, tint.b};
    for (int k = 0; k < 3; ++k) {
        const float v = s[k] * t[k] * a + d[k] * (1 - a);
        d[k] = static_cast<uint8_t>(std::clamp(std::lround(v), 0L, 255L));
    }
    d[3] = 255;
}

void DrawSprite(const DrawList& list, const DrawPass& pass, const DrawItem& item, Image& out) {
    const Image& src = SpriteBook::Get(item.name);
    if (src.Empty()) return;
    const float upp = list.UnitsPerPixel(pass);
    if (upp <= 0) return;
    const Vector2 c = list.ToScreen(pass, item.center);
    const float w = std::fabs(item.size.x) / upp, h = std::fabs(item.size.y) / upp;
    if (w < 0.5f || h < 0.5f) return;
    const float a = item.rotation * std::numbers::pi_v<float> / 180.f;
    // Screen directions of the sprite's right and up axes.
    const float ex = std::cos(a), ey = -std::sin(a);
    // Screen y points down, so the up axis has a negative y: at 0 degrees it is (0, -1), and
    // positive angles turn counter-clockwise.
    const float ux = -std::sin(a), uy = -std::cos(a);
    // Half the diagonal reaches the corners at whatever angle: a 30 × 40 sprite gives r = 25.
    const float r = 0.5f * std::sqrt(w * w + h * h);
    const int x0 = std::max(0, static_cast<int>(std::floor(c.x - r))), x1 = std::min(out.width, static_cast<int>(std::ceil(c.x + r)));
    const int y0 = std::max(0, static_cast<int>(std::floor(c.y - r))), y1 = std::min(out.height, static_cast<int>(std::ceil(c.y + r)));
    const float border = NineSliceBorder(w, h, src.sliceBorder, src.width);
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            const float dx = x + 0.5f - c.x, dy = y + 0.5f - c.y;
            float lx = dx * ex + dy * ey + w * 0.5f;  // 0..w from the sprite's left
            float lu = dx * ux + dy * uy + h * 0.5f;  // 0..h from the sprite's bottom
            if (lx < 0 || lx >= w || lu < 0 || lu >= h) continue;
            // A negative size mirrors the lookup. The flipped value can equal w, which is one
            // reason for the index clamp below.
            if (item.size.x < 0) lx = w - lx;
            if (item.size.y < 0) lu = h - lu;
            const float sx = NineSliceMap(lx, w, static_cast<float>(src.width), static_cast<float>(src.sliceBorder), border);
            // Picture rows run from the top while lu runs from the bottom, hence h - lu.
            const float sy = NineSliceMap(h - lu, h, static_cast<float>(src.height), static_cast<float>(src.sliceBorder), border);
            const int ix = std::clamp(static_cast<int>(sx), 0, src.width - 1);
            const int iy = std::clamp(static_cast<int>(sy), 0, src.height - 1);
            Blend(out.At(x, y), src.At(ix, iy), item.color);
        }
    }
}

}  // namespace

void SoftwareRenderer::Render(const DrawList& list, Image& out) {
    if (out.width != list.width || out.height != list.height) out = Image(list.width, list.height);
    Fill(out, Color::black());
    for (const DrawPass& pass : list.passes) {
        // Wipes the whole picture, including what earlier passes drew.
        if (pass.clears) Fill(out, pass.background);
        for (const DrawItem& item : pass.items) {
            if (item.kind == DrawItem::Kind::Sprite) DrawSprite(list, pass, item, out);
        }
    }
}

}  // namespace platform
