#include "art/AdvertPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "art/IconPainter.h"

using namespace platform;

namespace art {
namespace {
constexpr double kPi = std::numbers::pi;
constexpr int kRays = 12;
constexpr int kMaxAspect = 400;
}  // namespace

void AdvertPainter::Poster(CairoCanvas& c, const SpriteRecipe& r) {
    const Color fill = r.fill;
    // The backdrop fills the picture whatever the aspect.
    c.RoundRect(0, 0, 1, 1, 0.08);
    c.FillVertical(Lighter(fill, 0.35f), Darker(fill, 0.35f));
    // Drawn squeezed along the longer side, so that the picture shown at its aspect keeps round things round.
    const double aspect = r.level > 0 && r.level <= kMaxAspect ? r.level / 100.0 : 1.0;
    const double sx = aspect > 1 ? 1 / aspect : 1, sy = aspect < 1 ? aspect : 1;
    c.Save();
    c.RoundRect(0, 0, 1, 1, 0.08);
    c.ClipToPath();
    cairo_scale(c.cr(), sx, sy);
    for (int i = 0; i < kRays; ++i) {
        const double a = 2 * kPi * i / kRays, w = kPi / kRays * 0.55;
        c.Polygon({{0, 0.05}, {2 * std::cos(a - w), 2 * std::sin(a - w) + 0.05}, {2 * std::cos(a + w), 2 * std::sin(a + w) + 0.05}});
        c.Fill(Color(1, 1, 1, 0.12f));
    }
    c.Circle(0, 0.05, 0.62);
    c.FillRadial(Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0), 0, 0.05, 0.62);
    // Confetti in the corners, in the poster's colour and gold.
    const double bits[][3] = {{-0.78, 0.74, 0.07}, {0.74, 0.8, 0.05}, {-0.7, -0.66, 0.05}, {0.8, -0.72, 0.07},
                              {-0.45, 0.86, 0.04}, {0.5, -0.88, 0.04}};
    for (int i = 0; i < 6; ++i) {
        c.Regular(4, bits[i][2] * 1.6, 45 + 20 * i, bits[i][0], bits[i][1]);
        c.Fill(i % 2 ? Color::FromRgb(0xffd54f) : Lighter(fill, 0.6f));
    }
    // The glyph, big, in the middle.
    cairo_translate(c.cr(), 0, 0.05);
    cairo_scale(c.cr(), 0.62, 0.62);
    IconPainter::Draw(c, r.mark, Lighter(fill, 0.7f));
    c.Restore();
    c.RoundRect(0, 0, 0.97, 0.97, 0.07);
    c.Stroke(Darker(fill, 0.5f), 0.04);
}

}  // namespace art
