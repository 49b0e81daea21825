/*
 * Paints one board cell on a canvas running from -1 to 1 with y upward. Tile takes its pattern as
 * a path from PatternPath and inks it inside a clip, while Cage and Belt build their shapes
 * directly. All share the cairo context: shapes go from back to front, a path lasts until a fill
 * or stroke uses it up, and even-odd filling has to be switched back to winding.
 */
#include "art/LayerPainter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

using namespace platform;

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

void Line(CairoCanvas& c, double x0, double y0, double x1, double y1) {
    cairo_move_to(c.cr(), x0, y0);
    cairo_line_to(c.cr(), x1, y1);
}

// The pattern of a tile as a path (filled or stroked by the caller); false for no pattern.
bool PatternPath(CairoCanvas& c, const std::string& t, bool& stroked) {
    cairo_t* cr = c.cr();
    stroked = false;
    if (t == "dots") {
        // Odd rows move right by half a step, so their last dot is centred at -0.8 + 1.6 + 0.2 =
        // 1.0. That is past the 0.88 face, and Tile's clip removes it.
        for (int j = 0; j < 5; ++j)
            for (int i = 0; i < 5; ++i) c.Circle(-0.8 + 0.4 * i + (j % 2) * 0.2, -0.8 + 0.4 * j, 0.08);
    } else if (t == "bars") {
        for (int i = 0; i < 5; ++i) c.RoundRect(-0.8 + 0.4 * i, 0, 0.05, 0.86, 0.04);
        for (double v : {-0.72, 0.72}) c.RoundRect(0, v, 0.86, 0.05, 0.04);
    } else if (t == "grid") {
        for (int i = -4; i <= 4; ++i) {
            Line(c, -1.2 + i * 0.48, -1, 0.8 + i * 0.48, 1);
            Line(c, 1.2 + i * 0.48, -1, -0.8 + i * 0.48, 1);
        }
        stroked = true;
    } else if (t == "stripes") {
        // A stripe leans 2 units over the picture's height, so the count must start well beyond
        // the left edge: i = -2 begins at x = -2 on the bottom and reaches 0 at the top.
        for (int i = -5; i <= 5; ++i) {
            const double x = i * 0.5;
            c.Polygon({{x - 1, -1}, {x - 0.82, -1}, {x + 1.18, 1}, {x + 1, 1}});
        }
    } else if (t == "waves") {
        for (int j = 0; j < 4; ++j) {
            const double v = -0.75 + 0.5 * j;
            for (int i = 0; i <= 40; ++i) {
                const double u = -1 + i / 20.0;
                const double y = v + 0.1 * std::sin(u * 6);
                i == 0 ? cairo_move_to(cr, u, y) : cairo_line_to(cr, u, y);
            }
        }
        stroked = true;
    } else if (t == "checker") {
        for (int j = 0; j < 4; ++j)
            for (int i = 0; i < 4; ++i)
                if ((i + j) % 2 == 0) cairo_rectangle(cr, -1 + 0.5 * i, -1 + 0.5 * j, 0.5, 0.5);
    } else if (t == "frost") {
        for (int k = 0; k < 3; ++k) {
            const double a = k * kPi / 3;
            Line(c, -0.4 * std::cos(a), -0.4 * std::sin(a), 0.4 * std::cos(a), 0.4 * std::sin(a));
        }
        for (double s : {-1.0, 1.0}) {
            Line(c, 0.5 * s, 0.9, 0.9 * s, 0.5);
            Line(c, 0.2 * s, 0.9, 0.9 * s, 0.2);
        }
        stroked = true;
    } else if (t == "ring") {
        c.Circle(0, 0, 0.6);
        c.Circle(0, 0, 0.44);
        // Even-odd leaves the inner circle empty, so a band 0.16 wide remains. The rule has to
        // stay set for the caller's fill; Tile returns to winding afterwards.
        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    } else {
        return false;
    }
    return true;
}

}  // namespace

void LayerPainter::Pips(CairoCanvas& c, int level, double v) {
    // A level of zero or below draws nothing and one above 5 shows five. The row is centred on x =
    // 0: three pips stand at -0.24, 0 and 0.24.
    const int pips = std::clamp(level, 0, 5);
    for (int i = 0; i < pips; ++i) {
        c.Circle((i - (pips - 1) * 0.5) * 0.24, v, 0.085);
        c.FillKeep(Color(1, 1, 1, 0.95f));
        c.Stroke(Color(0, 0, 0, 0.35f), 0.03);
    }
}

void LayerPainter::Tile(CairoCanvas& c, const SpriteRecipe& r) {
    const Color fill = r.fill.WithAlpha(r.fill.a * r.alpha);
    c.RoundRect(0, 0, 0.97, 0.97, 0.2);
    c.Fill(Shade(fill, 0.75f));
    // The face sits 0.02 above the base's centre, so the dark rim shows 0.11 at the bottom but
    // 0.07 at the top, which gives the tile thickness.
    c.RoundRect(0, 0.02, 0.88, 0.88, 0.16);
    c.FillVertical(Lighter(fill, 0.12f), Shade(fill, 0.92f), 0.9, -0.9);
    // Patterns run past the face and are cut to it. A cairo clip can only shrink, so Restore is
    // what lifts it again.
    c.Save();
    c.RoundRect(0, 0.02, 0.88, 0.88, 0.16);
    c.ClipToPath();
    bool stroked = false;
    if (PatternPath(c, r.texture, stroked)) {
        const bool light = r.texture == "waves" || r.texture == "frost" || r.texture == "ring" || r.texture == "dots";
        const Color ink = light ? Lighter(fill, 0.45f) : Shade(fill, 0.7f);
        stroked ? c.Stroke(ink, 0.07) : c.Fill(ink);
    }
    c.Restore();
    cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    Pips(c, r.level, -0.7);
}

void LayerPainter::Cage(CairoCanvas& c, const SpriteRecipe& r) {
    cairo_t* cr = c.cr();
    const Color fill = r.fill;
    // A light wash over the piece, which stays in plain view.
    c.RoundRect(0, 0, 0.9, 0.9, 0.18);
    c.Fill(fill.WithAlpha(0.2f * r.alpha));
    // The frame.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    // Under even-odd the area between the two outlines is filled and the middle stays open. The
    // path is kept, so the later stroke edges both outlines.
    c.RoundRect(0, 0, 0.98, 0.98, 0.22);
    c.RoundRect(0, 0, 0.76, 0.76, 0.12);
    c.FillVertical(Lighter(fill, 0.45f), Shade(fill, 0.8f), 1, -1, true);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    c.Stroke(Shade(fill, 0.55f), 0.04);
    if (r.texture == "bars") {
        for (double u : {-0.38, 0.0, 0.38}) {
            c.RoundRect(u, 0, 0.06, 0.78, 0.05);
            c.FillKeep(Lighter(fill, 0.2f));
            c.Stroke(Shade(fill, 0.55f), 0.03);
        }
    } else {
        // Glints across the ice and frost in two corners.
        Line(c, -0.6, 0.2, -0.2, 0.6);
        Line(c, -0.6, -0.1, 0.1, 0.6);
        c.Stroke(Color(1, 1, 1, 0.75f), 0.05);
        for (double s : {-1.0, 1.0}) {
            const double x = 0.86 * s, y = 0.86 * s;
            c.Star(6, 0.14, 0.05, x, y);
            c.Fill(Color(1, 1, 1, 0.9f));
        }
    }
    // Frame highlight along the top.
    Line(c, -0.7, 0.87, 0.7, 0.87);
    c.Stroke(Color(1, 1, 1, 0.6f), 0.05);
    Pips(c, r.level, -0.87);
}

void LayerPainter::Belt(CairoCanvas& c, const SpriteRecipe& r) {
    cairo_t* cr = c.cr();
    const Color fill = r.fill;
    const Color arrow = Color::FromRgb(0xffd54f);
    c.RoundRect(0, 0, 0.98, 0.98, 0.12);
    c.Fill(Shade(fill, 0.6f));
    if (r.mark == "corner") {
        // A quarter turn around the lower right corner: in at the bottom, out at the right.
        cairo_arc(cr, 1, -1, 1.66, kPi / 2, kPi);
        // Runs back along the inner edge to close a band between radii 0.34 and 1.66. Its width of
        // 1.32 equals the straight belt's, so neighbouring cells line up.
        cairo_arc_negative(cr, 1, -1, 0.34, kPi, kPi / 2);
        cairo_close_path(cr);
        c.FillKeep(fill);
        c.Stroke(Lighter(fill, 0.35f), 0.07);
        for (double a : {0.42, 0.85, 1.28}) {
            // Chevrons pointing along the turn (clockwise around the centre, toward the right edge).
            const double r0 = 1.0;
            // An angle of 0 gives (0, -1), the middle of the bottom edge, and a quarter turn gives
            // (1, 0), the middle of the right edge.
            const double x = 1 - r0 * std::cos(a), y = -1 + r0 * std::sin(a);
            const double tx = std::sin(a), ty = std::cos(a);  // direction of travel
            const double nx = -ty, ny = tx;
            cairo_move_to(cr, x - 0.2 * tx + 0.26 * nx, y - 0.2 * ty + 0.26 * ny);
            cairo_line_to(cr, x + 0.08 * tx, y + 0.08 * ty);
            cairo_line_to(cr, x - 0.2 * tx - 0.26 * nx, y - 0.2 * ty - 0.26 * ny);
        }
        // All three chevrons are one path. The dark stroke must come first: the narrower one on
        // top leaves (0.2 - 0.11) / 2 = 0.045 of it showing on each side.
        c.StrokeKeep(Shade(fill, 0.4f), 0.2);
        c.Stroke(arrow, 0.11);
        return;
    }
    c.RoundRect(0, 0, 0.66, 0.98, 0.06);
    c.FillKeep(fill);
    c.Stroke(Lighter(fill, 0.35f), 0.06);
    // Rails with rollers on both sides.
    for (double s : {-1.0, 1.0}) {
        for (double v = -0.75; v <= 0.8; v += 0.5) {
            c.Circle(0.83 * s, v, 0.07);
            c.Fill(Lighter(fill, 0.3f));
        }
    }
    for (double v : {-0.5, 0.05, 0.6}) {
        cairo_move_to(cr, -0.4, v - 0.26);
        cairo_line_to(cr, 0, v + 0.1);
        cairo_line_to(cr, 0.4, v - 0.26);
    }
    c.StrokeKeep(Shade(fill, 0.4f), 0.2);
    c.Stroke(arrow, 0.11);
}

}  // namespace art
