/*
 * Registers the icons for the shop, messages and similar services, each as a function without
 * captures that draws on the canvas it is handed. Most go through Ink for the common gradient and
 * dark outline; the cloud and the badge paint their own edges instead. Details such as stars,
 * windows and fold lines come last, on top of the body.
 */
#include "art/glyphs/ServiceGlyphs.h"

#include "art/glyphs/GlyphInk.h"

using namespace platform;

namespace art {

void ServiceGlyphs::Add(GlyphTable& table) {
    table.insert({
        {"shop",
         [](CairoCanvas& c, const Color& f) {
             cairo_new_sub_path(c.cr());
             cairo_arc(c.cr(), 0, 0.3, 0.32, 0, kPi);
             InkLine(c, Shade(f, 0.7f), 0.1);
             // The bag's top edge lies at the height of the handle's centre, so the handle's two
             // ends meet it.
             c.Polygon({{-0.74, 0.3}, {0.74, 0.3}, {0.64, -0.84}, {-0.64, -0.84}});
             Ink(c, f);
             c.Star(5, 0.26, 0.12, 0, -0.26);
             c.Fill(Color::white());
         }},
        {"mail",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(0, 0, 0.88, 0.6, 0.1);
             Ink(c, f);
             cairo_move_to(c.cr(), -0.84, 0.54);
             cairo_line_to(c.cr(), 0, -0.1);
             cairo_line_to(c.cr(), 0.84, 0.54);
             c.Stroke(Shade(f, 0.45f), 0.08);
         }},
        {"cloud",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(-0.42, -0.14, 0.34);
             c.Circle(0.0, 0.12, 0.46);
             c.Circle(0.46, -0.12, 0.34);
             c.RoundRect(0, -0.28, 0.76, 0.2, 0.2);
             // Stroking before filling merges the overlapping parts into one cloud: the fill
             // covers the inner half of the 0.16 wide stroke and all the edges inside, and just
             // the outer 0.08 remains. This needs the winding fill rule, as even-odd would leave
             // holes where the parts overlap.
             c.StrokeKeep(Shade(f, 0.55f), kOutline * 2);
             c.FillVertical(Color::white(), Lighter(f, 0.3f), 0.6, -0.5);
         }},
        {"language",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.86);
             Ink(c, f);
             c.Ellipse(0, 0, 0.36, 0.86);
             Line(c, 0, -0.86, 0, 0.86);
             Line(c, -0.86, 0, 0.86, 0);
             // At y = 0.44 the globe is 0.739 wide to each side, so lines ending at 0.72 stop just
             // inside its rim.
             Line(c, -0.72, 0.44, 0.72, 0.44);
             Line(c, -0.72, -0.44, 0.72, -0.44);
             c.Stroke(Color(1, 1, 1, 0.85f), 0.06);
         }},
        {"truck",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(-0.22, 0.1, 0.6, 0.42, 0.06);
             Ink(c, f);
             c.Polygon({{0.42, 0.36}, {0.7, 0.36}, {0.9, 0.02}, {0.9, -0.32}, {0.42, -0.32}});
             Ink(c, Shade(f, 0.8f));
             cairo_rectangle(c.cr(), 0.5, 0.02, 0.22, 0.24);
             c.Fill(Color::FromRgb(0xbbdefb));
             // The wheels come last to cover the lower edge of the truck at -0.32; their tops
             // reach -0.22.
             for (double x : {-0.5, 0.6}) {
                 c.Circle(x, -0.42, 0.2);
                 Ink(c, Color::FromRgb(0x424242));
             }
         }},
        {"video",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(0, 0, 0.9, 0.66, 0.16);
             Ink(c, f);
             c.Polygon({{-0.24, 0.34}, {0.38, 0}, {-0.24, -0.34}});
             c.Fill(Color::white());
         }},
        {"chat",
         [](CairoCanvas& c, const Color& f) {
             cairo_t* cr = c.cr();
             c.RoundRect(0, 0.14, 0.88, 0.62, 0.3);
             // The tail begins above the bubble's lower edge (0.14 - 0.62 = -0.48), so no gap
             // shows between them.
             cairo_move_to(cr, -0.5, -0.4);
             cairo_line_to(cr, -0.66, -0.86);
             cairo_line_to(cr, -0.1, -0.44);
             cairo_close_path(cr);
             Ink(c, f);
             for (double x : {-0.4, 0.0, 0.4}) c.Circle(x, 0.14, 0.1);
             c.Fill(Shade(f, 0.45f));
         }},
        {"send",
         [](CairoCanvas& c, const Color& f) {
             c.Polygon({{-0.9, 0.05}, {0.88, 0.7}, {0.2, -0.86}, {0.0, -0.2}});
             Ink(c, f);
             Line(c, 0.0, -0.2, 0.88, 0.7);
             c.Stroke(Shade(f, 0.5f), 0.05);
         }},
        {"badge",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.9);
             c.Fill(Color::white());
             // The smaller disc leaves a white rim of 0.9 - 0.76 = 0.14, and the gradient below is
             // fitted to its height.
             c.Circle(0, 0, 0.76);
             c.FillVertical(Lighter(f, 0.25f), Shade(f, 0.85f), 0.76, -0.76);
             Gloss(c, 0, 0.42, 0.42, 0.18);
         }},
        {"new",
         [](CairoCanvas& c, const Color& f) {
             c.Star(12, 0.96, 0.74);
             Ink(c, f);
             c.Star(5, 0.42, 0.2, 0, -0.03);
             c.Fill(Color::white());
         }},
    });
}

}  // namespace art
