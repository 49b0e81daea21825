/*
 * Fills a glyph table with drawings of interface controls, one small function for each name. A
 * function builds cairo paths in a square from -1 to 1 with y pointing up and paints them, mostly
 * through Ink and InkLine, in the colour it is given or a fixed accent. The canvas has one current
 * path, so a shape is painted before one in another colour begins, and later shapes cover earlier
 * ones.
 */
#include "art/glyphs/ControlGlyphs.h"

#include <cmath>

#include "art/glyphs/GlyphInk.h"

using namespace platform;

namespace art {
namespace {

void Speaker(CairoCanvas& c, const Color& fill) {
    c.Polygon({{-0.8, 0.25}, {-0.45, 0.25}, {0.0, 0.62}, {0.0, -0.62}, {-0.45, -0.25}, {-0.8, -0.25}});
    Ink(c, fill);
}

// Goes once round the wheel in 16 arcs of 22.5 degrees, tooth tops at radius 0.9 for even i and
// gaps at 0.66 for odd i. Each arc gives up 0.08 rad at both ends, and cairo_arc joins it to the
// one before with a straight line, which makes the sloped flanks.
void Gear(CairoCanvas& c, const Color& fill) {
    cairo_t* cr = c.cr();
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const double a0 = i * kPi / teeth, a1 = (i + 1) * kPi / teeth;
        const double r = i % 2 ? 0.66 : 0.9;
        if (i == 0) cairo_move_to(cr, r * std::cos(a0 + 0.08), r * std::sin(a0 + 0.08));
        cairo_arc(cr, 0, 0, r, a0 + 0.08, a1 - 0.08);
    }
    cairo_close_path(cr);
    c.Circle(0, 0, 0.3);
    // The centre circle shares the path with the teeth, and even-odd makes it a hole whichever way
    // it is wound.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Ink(c, fill);
    // The rule stays set on the context, and overlapping shapes filled later would get holes from
    // it.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

}  // namespace

// Insert leaves a name already in the table as it is, so the first drawing registered for a name
// wins.
void ControlGlyphs::Add(GlyphTable& table) {
    table.insert({
        {"settings",
         [](CairoCanvas& c, const Color& f) { Gear(c, f); }},
        {"sound",
         [](CairoCanvas& c, const Color& f) {
             Speaker(c, f);
             for (double r : {0.3, 0.55}) {
                 // Without a new subpath cairo would draw a line from the end of the last arc to
                 // the start of this one.
                 cairo_new_sub_path(c.cr());
                 cairo_arc(c.cr(), 0.05, 0, r, -kPi / 4, kPi / 4);
             }
             InkLine(c, f, 0.1);
         }},
        {"mute",
         [](CairoCanvas& c, const Color& f) {
             Speaker(c, f);
             Line(c, 0.2, 0.3, 0.8, -0.3);
             Line(c, 0.2, -0.3, 0.8, 0.3);
             InkLine(c, Color::FromRgb(0xe53935), 0.12);
         }},
        {"music",
         [](CairoCanvas& c, const Color& f) {
             c.Polygon({{-0.38, -0.5}, {-0.38, 0.55}, {0.62, 0.8}, {0.62, -0.3}, {0.5, -0.3}, {0.5, 0.55},
                        {-0.26, 0.36}, {-0.26, -0.5}});
             Ink(c, f);
             c.Ellipse(-0.54, -0.58, 0.26, 0.2);
             Ink(c, f);
             c.Ellipse(0.46, -0.38, 0.26, 0.2);
             Ink(c, f);
         }},
        {"lock",
         [](CairoCanvas& c, const Color& f) {
             cairo_new_sub_path(c.cr());
             // The half circle ends at y = 0.22, exactly the top edge of the body (-0.3 + 0.52).
             cairo_arc(c.cr(), 0, 0.22, 0.4, 0, kPi);
             InkLine(c, Color::FromRgb(0xb0bec5), 0.16);
             c.RoundRect(0, -0.3, 0.68, 0.52, 0.14);
             Ink(c, f);
             c.Circle(0, -0.22, 0.12);
             c.Fill(Shade(f, 0.4f));
             c.RoundRect(0, -0.42, 0.05, 0.14, 0.04);
             c.Fill(Shade(f, 0.4f));
         }},
        {"play",
         [](CairoCanvas& c, const Color& f) {
             c.Polygon({{-0.5, 0.78}, {0.8, 0}, {-0.5, -0.78}});
             Ink(c, f);
         }},
        {"pause",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(-0.36, 0, 0.2, 0.74, 0.08);
             c.RoundRect(0.36, 0, 0.2, 0.74, 0.08);
             Ink(c, f);
         }},
        {"back",
         [](CairoCanvas& c, const Color& f) {
             c.Polygon({{-0.86, 0}, {-0.1, 0.72}, {-0.1, 0.3}, {0.8, 0.3}, {0.8, -0.3}, {-0.1, -0.3}, {-0.1, -0.72}});
             Ink(c, f);
         }},
        {"plus",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.88);
             Ink(c, f);
             Line(c, -0.46, 0, 0.46, 0);
             Line(c, 0, -0.46, 0, 0.46);
             // The path is kept for a narrower white stroke, which leaves a dark rim of (0.3 -
             // 0.2) / 2 = 0.05 on each side.
             c.StrokeKeep(Shade(f, 0.45f), 0.3);
             c.Stroke(Color::white(), 0.2);
         }},
        {"info",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.88);
             Ink(c, f);
             c.Circle(0, 0.44, 0.13);
             c.Fill(Color::white());
             c.RoundRect(0, -0.22, 0.12, 0.38, 0.06);
             c.Fill(Color::white());
         }},
        {"check_on",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(0, 0, 0.78, 0.78, 0.2);
             Ink(c, f);
             cairo_move_to(c.cr(), -0.44, 0.02);
             cairo_line_to(c.cr(), -0.12, -0.32);
             cairo_line_to(c.cr(), 0.5, 0.4);
             c.StrokeKeep(Shade(f, 0.4f), 0.3);
             c.Stroke(Color::white(), 0.2);
         }},
        {"check_off",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(0, 0, 0.78, 0.78, 0.2);
             c.FillKeep(f);
             c.Stroke(Color::FromRgb(0x8a93a6), 0.1);
         }},
        {"toggle_on",
         [](CairoCanvas& c, const Color& f) {
             // The corner radius equals the half height, so the ends are half circles centred at x
             // = 0.44 and -0.44 (0.94 - 0.5), where the knob sits when on and off.
             c.RoundRect(0, 0, 0.94, 0.5, 0.5);
             Ink(c, f);
             c.Circle(0.44, 0, 0.4);
             Ink(c, Color::white());
         }},
        {"toggle_off",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(0, 0, 0.94, 0.5, 0.5);
             Ink(c, f);
             c.Circle(-0.44, 0, 0.4);
             Ink(c, Color::white());
         }},
        {"disc",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.98);
             c.Fill(f);
         }},
    });
}

}  // namespace art
