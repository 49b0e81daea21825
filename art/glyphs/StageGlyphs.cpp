/*
 * Registers the icons of a stage: its moves, boosters and two of its pieces. Each function paints
 * from back to front, and some use fixed colours for parts such as a handle or dough while the
 * given colour goes to the main part. The key and the donut switch the canvas to even-odd filling
 * to cut their holes and set it back to winding afterwards, since the shapes drawn next share that
 * setting.
 */
#include "art/glyphs/StageGlyphs.h"

#include <cmath>

#include "art/SpritePainter.h"
#include "art/glyphs/GlyphInk.h"

using namespace platform;

namespace art {
namespace {

// The body sits left of and below the centre to make room for the fuse. The fuse starts just
// inside the rim, 0.63 from the body's centre against a radius of 0.66, and the spark covers its
// far end.
void Bomb(CairoCanvas& c, const Color& fill) {
    cairo_t* cr = c.cr();
    c.Circle(-0.08, -0.12, 0.66);
    Ink(c, fill);
    Gloss(c, -0.3, 0.1, 0.18, 0.1);
    cairo_move_to(cr, 0.3, 0.38);
    cairo_curve_to(cr, 0.4, 0.62, 0.6, 0.6, 0.66, 0.76);
    c.Stroke(Color::FromRgb(0x6d4c41), 0.1);
    c.Star(7, 0.22, 0.09, 0.7, 0.78);
    c.Fill(Color::FromRgb(0xffca28));
}

}  // namespace

void StageGlyphs::Add(GlyphTable& table) {
    table.insert({
        {"moves",
         [](CairoCanvas& c, const Color& f) {
             // Two arrows swapping places.
             c.Polygon({{-0.8, 0.36}, {0.3, 0.36}, {0.3, 0.66}, {0.86, 0.2}, {0.3, -0.26}, {0.3, 0.04}, {-0.8, 0.04}});
             Ink(c, f);
             // The first arrow turned by half a turn, every coordinate negated; it is painted
             // second and so lies on top where they overlap.
             c.Polygon({{0.8, -0.36}, {-0.3, -0.36}, {-0.3, -0.66}, {-0.86, -0.2}, {-0.3, 0.26}, {-0.3, -0.04},
                        {0.8, -0.04}});
             Ink(c, Lighter(f, 0.3f));
         }},
        {"hammer",
         [](CairoCanvas& c, const Color& f) {
             c.Save();
             cairo_rotate(c.cr(), -kPi / 5);
             c.RoundRect(0, -0.3, 0.1, 0.62, 0.06);
             Ink(c, Color::FromRgb(0xa1887f));
             c.RoundRect(0, 0.44, 0.5, 0.22, 0.06);
             Ink(c, f);
             c.Restore();
         }},
        {"crossbomb",
         [](CairoCanvas& c, const Color& f) {
             // The bars cross at (-0.08, -0.12), the centre of the bomb's body, and reach about
             // 0.84 from it. The body, drawn over them, has radius 0.66, so only their ends show.
             Line(c, -0.92, -0.12, 0.76, -0.12);
             Line(c, -0.08, -0.96, -0.08, 0.7);
             InkLine(c, Color::FromRgb(0xffd54f), 0.12);
             Bomb(c, f);
         }},
        {"colorthunder",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.88);
             c.Fill(Color::FromRgb(0x2e2b3a));
             for (int i = 0; i < 6; ++i) {
                 // Starting at the centre makes the arc a closed wedge of 60 degrees; each is
                 // filled at once because each has its own colour.
                 cairo_move_to(c.cr(), 0, 0);
                 cairo_arc(c.cr(), 0, 0, 0.8, i * kPi / 3, (i + 1) * kPi / 3);
                 cairo_close_path(c.cr());
                 c.Fill(SpritePainter::PieceColor(1 + i).WithAlpha(0.85f));
             }
             c.Polygon({{0.12, 0.82}, {-0.42, -0.06}, {-0.02, -0.06}, {-0.16, -0.82}, {0.44, 0.12}, {0.04, 0.12}});
             Ink(c, f);
         }},
        {"key",
         [](CairoCanvas& c, const Color& f) {
             c.Save();
             cairo_rotate(c.cr(), kPi / 4);
             c.Circle(0, 0.5, 0.36);
             c.Circle(0, 0.5, 0.16);
             cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
             Ink(c, f);
             cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
             // The shaft starts at 0.16, slightly above the ring's lower edge at 0.14, so the two
             // join without a gap.
             c.Polygon({{-0.1, 0.16}, {0.1, 0.16}, {0.1, -0.92}, {-0.1, -0.92}});
             c.Polygon({{0.1, -0.5}, {0.36, -0.5}, {0.36, -0.64}, {0.1, -0.64}});
             c.Polygon({{0.1, -0.76}, {0.3, -0.76}, {0.3, -0.9}, {0.1, -0.9}});
             Ink(c, f);
             c.Restore();
         }},
        {"donut",
         [](CairoCanvas& c, const Color& f) {
             cairo_t* cr = c.cr();
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
             c.Circle(0, 0, 0.9);
             c.Circle(0, 0, 0.3);
             Ink(c, Color::FromRgb(0xd9a066));
             // Icing with a wavy rim, and sprinkles.
             for (int i = 0; i <= 72; ++i) {
                 // Steps of 5 degrees, with i = 72 back at the start. The sine gives seven waves
                 // between radius 0.68 and 0.8, so some dough shows outside the icing everywhere.
                 const double a = i * kPi / 36, r = 0.74 + 0.06 * std::sin(a * 7);
                 i == 0 ? cairo_move_to(cr, r * std::cos(a), r * std::sin(a)) : cairo_line_to(cr, r * std::cos(a), r * std::sin(a));
             }
             cairo_close_path(cr);
             c.Circle(0, 0, 0.38);
             c.FillKeep(f);
             c.Stroke(Shade(f, 0.7f), 0.04);
             cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
             const uint32_t sprinkles[] = {0xffffff, 0x4fc3f7, 0xffd54f, 0x81c784};
             for (int i = 0; i < 10; ++i) {
                 // Ten steps of 0.63 rad come to 6.3, just about a full turn, so the sprinkles
                 // spread evenly. The radius alternates to make two rings, and the multiple of the
                 // angle below gives neighbours different tilts at an equal length of 0.1.
                 const double a = i * 0.63 + 0.2, r = i % 2 ? 0.5 : 0.62;
                 const double x = r * std::cos(a), y = r * std::sin(a);
                 cairo_move_to(cr, x - 0.05 * std::sin(a * 3), y - 0.05 * std::cos(a * 3));
                 cairo_line_to(cr, x + 0.05 * std::sin(a * 3), y + 0.05 * std::cos(a * 3));
                 c.Stroke(Color::FromRgb(sprinkles[i % 4]), 0.05);
             }
         }},
    });
}

}  // namespace art
