/*
 * Paints the board pieces on a canvas running from -1 to 1 with y upward. Gem stacks scaled copies
 * of one outline from GemPath, and Mark adds a white symbol with dark edges that reads on any
 * colour. Rainbow, Spiral and TimeBomb are whole pieces of their own and do not use GemPath. Each
 * works from back to front, and a path has to be filled or stroked before the next shape begins.
 */
#include "art/PiecePainter.h"

#include <cmath>
#include <numbers>

#include "art/SpritePainter.h"

using namespace platform;

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
const Color kInk = Color::FromRgb(0x23202e);
const Color kWhite = Color::white();

void Line(CairoCanvas& c, double x0, double y0, double x1, double y1) {
    cairo_move_to(c.cr(), x0, y0);
    cairo_line_to(c.cr(), x1, y1);
}

// A white stroke with a dark edge, the look of every mark.
void InkedStroke(CairoCanvas& c, double width) {
    // The wider dark stroke goes first and keeps the path. At width 0.13 it is 0.208 wide, which
    // leaves an edge of 0.039 on each side of the white.
    c.StrokeKeep(kInk.WithAlpha(0.55f), width * 1.6);
    c.Stroke(kWhite, width);
}

}  // namespace

// Only adds the path; the caller paints it. Offsets are multiplied by k as well as sizes, so a
// smaller copy is the same outline scaled about the origin and nests inside the larger one. An
// index outside 1 to 6 gives a slightly smaller circle.
void PiecePainter::GemPath(CairoCanvas& c, int colorIndex, double k) {
    switch (colorIndex) {
        case 1: c.Circle(0, 0, 0.9 * k); break;
        case 2: c.Star(5, 1.0 * k, 0.56 * k, 0, -0.05 * k); break;
        case 3: c.Regular(6, 0.95 * k, 90); break;
        case 4: c.RoundRect(0, 0, 0.8 * k, 0.8 * k, 0.24 * k); break;
        case 5: c.Regular(3, 1.04 * k, 90, 0, -0.16 * k, 1.05); break;
        case 6: c.Regular(4, 0.98 * k, 90, 0, 0, 0.8); break;
        default: c.Circle(0, 0, 0.84 * k); break;
    }
}

void PiecePainter::Gem(CairoCanvas& c, const SpriteRecipe& r) {
    const Color fill = r.fill;
    const int idx = r.colorIndex;
    // Rim: the outline a little darker, its corners rounded by a stroke of the same colour.
    GemPath(c, idx, 0.9);
    // Half of the stroke falls outside the path: for index 1 the circle of 0.9 * 0.9 = 0.81 grows
    // to 0.86.
    c.FillKeep(Shade(fill, 0.55f));
    c.Stroke(Shade(fill, 0.55f), 0.1);
    // Body: lit from above.
    GemPath(c, idx, 0.8);
    c.FillVertical(Lighter(fill, 0.3f), Shade(fill, 0.82f), 0.8, -0.8, true);
    c.Stroke(Lighter(fill, 0.15f), 0.03);
    // A flat table in the middle, and a gloss on the upper left.
    GemPath(c, idx, 0.46);
    c.Fill(Lighter(fill, 0.12f).WithAlpha(0.55f * fill.a));
    c.Save();
    // The gloss has a fixed place for all outlines, so it is clipped to the body; on the triangle
    // it would otherwise spill over the slanted side.
    GemPath(c, idx, 0.8);
    c.ClipToPath();
    c.Ellipse(-0.28, 0.42, 0.34, 0.17);
    c.Fill(Color(1, 1, 1, 0.6f));
    c.Circle(0.4, -0.42, 0.07);
    c.Fill(Color(1, 1, 1, 0.35f));
    c.Restore();
}

// Draws over whatever is already on the canvas. An unknown name draws nothing and is not reported.
void PiecePainter::Mark(CairoCanvas& c, const std::string& mark) {
    cairo_t* cr = c.cr();
    if (mark == "line_x" || mark == "line_y") {
        const bool horizontal = mark == "line_x";
        for (double at : {-0.22, 0.22}) {
            horizontal ? Line(c, -0.66, at, 0.66, at) : Line(c, at, -0.66, at, 0.66);
            InkedStroke(c, 0.13);
        }
        // Arrow tips show the way the line clears.
        for (double s : {-1.0, 1.0}) {
            if (horizontal) {
                c.Polygon({{s * 0.92, 0}, {s * 0.7, 0.2}, {s * 0.7, -0.2}});
            } else {
                c.Polygon({{0, s * 0.92}, {0.2, s * 0.7}, {-0.2, s * 0.7}});
            }
            c.FillKeep(kWhite);
            c.Stroke(kInk.WithAlpha(0.5f), 0.04);
        }
    } else if (mark == "cross") {
        // Both arms are stroked as one path. Stroked in turn, the second arm's dark edge would cut
        // across the white of the first.
        Line(c, -0.7, 0, 0.7, 0);
        Line(c, 0, -0.7, 0, 0.7);
        InkedStroke(c, 0.16);
        c.Circle(0, 0, 0.2);
        c.FillKeep(kWhite);
        c.Stroke(kInk.WithAlpha(0.5f), 0.04);
    } else if (mark == "bomb") {
        c.Circle(0, -0.08, 0.46);
        c.FillKeep(kInk);
        c.Stroke(kWhite, 0.07);
        c.Ellipse(-0.15, 0.07, 0.14, 0.09);
        c.Fill(Color(1, 1, 1, 0.55f));
        cairo_move_to(cr, 0.22, 0.3);
        cairo_curve_to(cr, 0.3, 0.55, 0.5, 0.5, 0.55, 0.66);
        c.Stroke(kWhite, 0.08);
        c.Star(6, 0.2, 0.08, 0.58, 0.7);
        c.Fill(Color::FromRgb(0xffe066));
    } else if (mark == "butterfly") {
        const Color wing(1, 1, 1, 0.92f);
        for (double s : {-1.0, 1.0}) {
            c.Ellipse(s * 0.34, 0.16, 0.28, 0.36);
            c.FillKeep(wing);
            c.Stroke(kInk.WithAlpha(0.45f), 0.04);
            c.Ellipse(s * 0.26, -0.34, 0.19, 0.22);
            c.FillKeep(wing);
            c.Stroke(kInk.WithAlpha(0.45f), 0.04);
        }
        c.RoundRect(0, -0.05, 0.06, 0.42, 0.06);
        c.Fill(kInk);
        Line(c, 0, 0.34, -0.14, 0.56);
        Line(c, 0, 0.34, 0.14, 0.56);
        c.Stroke(kInk, 0.04);
    } else if (mark == "question") {
        // The hook runs clockwise from 150 degrees over the top to about -73 degrees, ending near
        // (0.09, 0.01). The curve then leads it back to x = 0, above the dot.
        cairo_arc_negative(cr, 0, 0.3, 0.3, 5 * kPi / 6, -kPi / 2 + 0.3);
        cairo_curve_to(cr, 0.05, -0.05, 0, -0.1, 0, -0.26);
        InkedStroke(c, 0.16);
        c.Circle(0, -0.56, 0.11);
        c.FillKeep(kWhite);
        c.Stroke(kInk.WithAlpha(0.5f), 0.04);
    } else if (mark == "dots") {
        for (double x : {-0.34, 0.0, 0.34}) {
            c.Circle(x, 0, 0.11);
            c.FillKeep(kWhite);
            c.Stroke(kInk.WithAlpha(0.4f), 0.035);
        }
    }
}

void PiecePainter::Rainbow(CairoCanvas& c) {
    cairo_t* cr = c.cr();
    c.Circle(0, 0, 0.94);
    c.Fill(Color::FromRgb(0x2e2b3a));
    for (int i = 0; i < 6; ++i) {
        // Wedges go clockwise from the top, 60 degrees each: the first spans 90 to 30 degrees and
        // takes piece colour 1, the last takes colour 6.
        const double a0 = kPi / 2 - i * kPi / 3, a1 = a0 - kPi / 3;
        cairo_move_to(cr, 0, 0);
        cairo_arc_negative(cr, 0, 0, 0.84, a0, a1);
        cairo_close_path(cr);
        c.Fill(SpritePainter::PieceColor(1 + i));
    }
    c.Circle(0, 0, 0.84);
    c.Stroke(Color(1, 1, 1, 0.7f), 0.05);
    c.Circle(0, 0, 0.34);
    c.FillRadial(kWhite, Color::FromRgb(0xe8e4ff), -0.08, 0.08, 0.34, true);
    c.Stroke(Color::FromRgb(0x2e2b3a), 0.05);
    c.Ellipse(-0.32, 0.48, 0.26, 0.12);
    c.Fill(Color(1, 1, 1, 0.45f));
}

void PiecePainter::Spiral(CairoCanvas& c, const Color& fill) {
    cairo_t* cr = c.cr();
    c.Circle(0, 0, 0.88);
    c.FillRadial(Lighter(fill, 0.35f), Shade(fill, 0.7f), -0.2, 0.25, 1.0, true);
    c.Stroke(Shade(fill, 0.45f), 0.08);
    // An Archimedean swirl of two and a half turns.
    const int steps = 90;
    for (int i = 0; i <= steps; ++i) {
        const double t = static_cast<double>(i) / steps;
        // Ninety steps over 900 degrees make 10 degrees a step. The radius grows by 0.62 / 2.5 =
        // 0.248 a turn, just more than the 0.2 stroke below, so neighbouring turns do not merge. A
        // wider stroke or more turns would close that gap.
        const double a = t * 5 * kPi;
        const double r = 0.06 + 0.62 * t;
        const double x = r * std::cos(a), y = r * std::sin(a);
        i == 0 ? cairo_move_to(cr, x, y) : cairo_line_to(cr, x, y);
    }
    c.StrokeKeep(Color(1, 1, 1, 0.85f), 0.2);
    c.Stroke(Shade(fill, 0.35f), 0.11);
    c.Ellipse(-0.3, 0.5, 0.24, 0.1);
    c.Fill(Color(1, 1, 1, 0.5f));
}

void PiecePainter::TimeBomb(CairoCanvas& c, const Color& fill) {
    cairo_t* cr = c.cr();
    const Color rim = Shade(fill, 0.5f);
    // Bells and feet of an alarm clock.
    for (double s : {-1.0, 1.0}) {
        // Bells and feet are drawn before the body, which covers their inner ends so that they
        // seem to come from behind it.
        c.Circle(s * 0.52, 0.66, 0.26);
        c.FillKeep(Lighter(rim, 0.2f));
        c.Stroke(kInk, 0.06);
        Line(c, s * 0.44, -0.6, s * 0.64, -0.9);
        c.Stroke(kInk, 0.12);
    }
    c.Circle(0, -0.02, 0.8);
    c.FillVertical(Lighter(fill, 0.25f), Shade(fill, 0.75f), 0.8, -0.8, true);
    c.Stroke(kInk, 0.07);
    // A white dial where the count is shown, with the hour ticks.
    c.Circle(0, -0.02, 0.58);
    c.FillRadial(kWhite, Color::FromRgb(0xe9e6f0), -0.1, 0.1, 0.6, true);
    c.Stroke(rim, 0.06);
    for (int i = 0; i < 12; ++i) {
        const double a = i * kPi / 6;
        // Every third tick starts further in and is 0.11 long instead of 0.05, marking the
        // quarters of the dial.
        const double r0 = i % 3 ? 0.48 : 0.42;
        Line(c, r0 * std::cos(a), -0.02 + r0 * std::sin(a), 0.53 * std::cos(a), -0.02 + 0.53 * std::sin(a));
    }
    c.Stroke(kInk.WithAlpha(0.7f), 0.035);
    cairo_new_path(cr);
    c.Ellipse(-0.36, 0.5, 0.16, 0.07);
    c.Fill(Color(1, 1, 1, 0.5f));
}

}  // namespace art
