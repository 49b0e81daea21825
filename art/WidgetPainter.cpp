/*
 * Draws the interface's boxes, buttons, ribbons, flags, backdrops and logos as stacks of filled
 * shapes, from the shadow at the back to the gloss in front. Each method works on the caller's
 * canvas in coordinates from -1 to 1, so the order of the calls decides what covers what. Changes
 * to the clip, transform, dash or fill rule stay on the canvas until undone, so each is reset
 * before the next drawing that must not inherit it. The title panel and the developer logo reuse
 * PiecePainter::Gem, shrunk, with colours from SpritePainter.
 */
#include "art/WidgetPainter.h"

#include <cmath>
#include <numbers>

#include "art/PiecePainter.h"
#include "art/SpritePainter.h"

using namespace platform;

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kRadius = 0.5;  // corner radius of boxes, inside the slice border (2/3 of a unit)

// Only adds an open segment to the current path. Several calls can thus be stroked together, so a
// see-through colour isn't laid twice where they cross.
void Line(CairoCanvas& c, double x0, double y0, double x1, double y1) {
    cairo_move_to(c.cr(), x0, y0);
    cairo_line_to(c.cr(), x1, y1);
}

// A centred box whose half size is 1 - inset. The radius shrinks by half the inset, so nested
// boxes keep similar corners: an inset of 0.14 gives half size 0.86 and radius 0.43.
void Box(CairoCanvas& c, double inset, double r = kRadius, double dy = 0) {
    c.RoundRect(0, dy, 1 - inset, 1 - inset, r - inset * 0.5);
}

}  // namespace

void WidgetPainter::Panel(CairoCanvas& c, const SpriteRecipe& r) {
    const Color fill = r.fill.WithAlpha(r.fill.a * r.alpha);
    const std::string& s = r.style;
    if (s == "flat") {
        Box(c, 0.02);
        c.Fill(fill);
    } else if (s == "popup") {
        Box(c, 0.0, kRadius, -0.02);
        c.Fill(Color(0, 0, 0, 0.25f));
        Box(c, 0.04);
        c.Fill(Shade(Mix(fill, Color::FromRgb(0xa8672e), 0.75f), 1));
        Box(c, 0.14);
        c.FillVertical(Lighter(fill, 0.5f), fill, 0.9, 0.3, true);
        c.Stroke(Shade(fill, 0.85f), 0.03);
    } else if (s == "inset" || s == "field" || s == "track") {
        Box(c, 0.04);
        // A field has a fixed grey rim whatever its fill; the other two darken their own fill, the
        // track more strongly.
        c.Fill(s == "field" ? Color::FromRgb(0x9aa3b5) : Shade(fill, s == "track" ? 0.6f : 0.85f));
        Box(c, 0.12);
        // The path is kept because the clip below is made from it.
        c.FillKeep(fill);
        // Inner shadow along the top.
        c.Save();
        c.ClipToPath();
        c.RoundRect(0, -0.1, 0.88, 0.88, kRadius - 0.06);
        c.RoundRect(0, 0, 2, 2, 0);
        // Under the even-odd rule the area inside both shapes stays empty, leaving what lies
        // outside the lowered box. Clipped to the face, that is mainly a strip at the top from y =
        // 0.78 to 0.88.
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
        c.Fill(Color(0, 0, 0, s == "track" ? 0.35f : 0.15f));
        c.Restore();
        cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
    } else if (s == "bar") {
        c.RoundRect(0, 0, 1, 1, 0.3);
        c.FillVertical(Lighter(fill, 0.18f), Shade(fill, 0.8f));
        Line(c, -1, -0.9, 1, -0.9);
        c.Stroke(Shade(fill, 0.5f), 0.1);
        Line(c, -1, 0.88, 1, 0.88);
        c.Stroke(Lighter(fill, 0.35f), 0.05);
    } else if (s == "pill") {
        Box(c, 0.04);
        c.FillVertical(Lighter(fill, 0.3f), Shade(fill, 0.75f), 1, -1, true);
        c.Stroke(Shade(fill, 0.55f), 0.06);
        c.RoundRect(0, 0.4, 0.72, 0.24, 0.2);
        c.Fill(Color(1, 1, 1, 0.4f));
    } else if (s == "title") {
        const Color gold = Color::FromRgb(0xf6c24a);
        Box(c, 0.0, kRadius, -0.03);
        c.Fill(Color(0, 0, 0, 0.3f));
        Box(c, 0.03);
        c.FillVertical(Lighter(gold, 0.4f), Shade(gold, 0.7f), 1, -1, true);
        c.Stroke(Shade(gold, 0.5f), 0.03);
        Box(c, 0.15);
        c.FillVertical(Lighter(fill, 0.2f), Shade(fill, 0.75f), 0.85, -0.85);
        for (int i = 0; i < 4; ++i) {
            const double x = i % 2 ? 0.68 : -0.68, y = i / 2 ? 0.68 : -0.68;
            c.Save();
            cairo_translate(c.cr(), x, y);
            // A gem reaching from -1 to 1 now spans 0.17 each way. Centred at 0.68 it ends at
            // 0.85, the edge of the inner box.
            cairo_scale(c.cr(), 0.17, 0.17);
            SpriteRecipe gem;
            // Gives 1, 3, 5 and 1 for the four corners, so the index stays within the piece
            // colours.
            gem.colorIndex = 1 + (i * 2) % 6;
            gem.fill = SpritePainter::PieceColor(gem.colorIndex);
            PiecePainter::Gem(c, gem);
            c.Restore();
        }
    } else {
        // Any other style, including an empty one, gets this plain box with a darker rim.
        Box(c, 0.02);
        c.Fill(Shade(fill, 0.6f));
        Box(c, 0.12);
        c.FillVertical(Lighter(fill, 0.08f), Shade(fill, 0.94f));
    }
}

void WidgetPainter::Button(CairoCanvas& c, const SpriteRecipe& r) {
    const Color fill = r.fill.WithAlpha(r.fill.a * r.alpha);
    Box(c, 0.0, kRadius, -0.02);
    c.Fill(Color(0, 0, 0, 0.3f));
    Box(c, 0.03, kRadius, -0.03);
    c.Fill(Shade(fill, 0.55f));
    // The face is raised so the dark base shows only below: both tops are at 0.94, but the face
    // ends at -0.86 and the base at -1.
    Box(c, 0.1, kRadius, 0.04);
    c.FillVertical(Lighter(fill, 0.3f), Shade(fill, 0.85f), 0.9, -0.8, true);
    c.Stroke(Lighter(fill, 0.45f), 0.03);
    c.RoundRect(0, 0.5, 0.7, 0.26, 0.24);
    c.FillVertical(Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.1f), 0.76, 0.24);
}

void WidgetPainter::RoundButton(CairoCanvas& c, const SpriteRecipe& r) {
    const Color fill = r.fill.WithAlpha(r.fill.a * r.alpha);
    c.Circle(0, -0.04, 0.96);
    c.Fill(Color(0, 0, 0, 0.3f));
    c.Circle(0, -0.02, 0.92);
    c.Fill(Shade(fill, 0.5f));
    c.Circle(0, 0.03, 0.8);
    c.FillVertical(Lighter(fill, 0.3f), Shade(fill, 0.85f), 0.8, -0.8, true);
    c.Stroke(Lighter(fill, 0.45f), 0.03);
    c.Ellipse(0, 0.42, 0.5, 0.26);
    c.FillVertical(Color(1, 1, 1, 0.55f), Color(1, 1, 1, 0.08f), 0.68, 0.16);
    // Paint leaves this button's mark to this method, so any other mark draws nothing.
    if (r.mark == "close") {
        Line(c, -0.32, 0.35, 0.32, -0.29);
        Line(c, 0.32, 0.35, -0.32, -0.29);
        // The wide dark stroke keeps the path for the narrower white one, which leaves a dark edge
        // of 0.045 on each side.
        c.StrokeKeep(Shade(fill, 0.45f), 0.26);
        c.Stroke(Color::white(), 0.17);
    }
}

void WidgetPainter::Ribbon(CairoCanvas& c, const SpriteRecipe& r) {
    const Color fill = r.fill.WithAlpha(r.fill.a * r.alpha);
    c.RoundRect(0, -0.04, 1, 0.9, 0.3);
    c.Fill(Color(0, 0, 0, 0.25f));
    c.RoundRect(0, 0, 0.98, 0.9, 0.28);
    c.FillVertical(Lighter(fill, 0.25f), Shade(fill, 0.7f), 0.9, -0.9, true);
    c.Stroke(Shade(fill, 0.5f), 0.05);
    // Stitches along the edges.
    cairo_t* cr = c.cr();
    const double dash[] = {0.09, 0.07};
    cairo_set_dash(cr, dash, 2, 0);
    c.RoundRect(0, 0, 0.8, 0.72, 0.16);
    c.Stroke(Lighter(fill, 0.55f), 0.04);
    // A dash count of 0 turns dashing off; otherwise later strokes on this canvas would be dashed
    // too.
    cairo_set_dash(cr, nullptr, 0, 0);
    c.RoundRect(0, 0.5, 0.8, 0.2, 0.18);
    c.Fill(Color(1, 1, 1, 0.22f));
}

void WidgetPainter::Flag(CairoCanvas& c, int index) {
    cairo_t* cr = c.cr();
    const double hw = 0.92, hh = 0.64;
    c.RoundRect(0, -0.04, hw + 0.02, hh + 0.02, 0.14);
    c.Fill(Color(0, 0, 0, 0.3f));
    c.Save();
    c.RoundRect(0, 0, hw, hh, 0.12);
    // From here until Restore everything is cut to the rounded flag, so the fields below can
    // simply run out to -1 and 1.
    c.ClipToPath();
    auto rect = [&](double x0, double y0, double x1, double y1, uint32_t rgb) {
        cairo_rectangle(cr, x0, y0, x1 - x0, y1 - y0);
        c.Fill(Color::FromRgb(rgb));
    };
    switch (index) {
        case 0: {  // white field, a red-over-blue disc and four bar marks
            rect(-1, -1, 1, 1, 0xffffff);
            // Angles from 0 to pi cover the upper half, as y points up. The fill closes the open
            // arc along the diameter.
            cairo_arc(cr, 0, 0, 0.3, 0, kPi);
            c.Fill(Color::FromRgb(0xcd2e3a));
            cairo_arc(cr, 0, 0, 0.3, kPi, 2 * kPi);
            c.Fill(Color::FromRgb(0x0047a0));
            for (int i = 0; i < 4; ++i) {
                const double a = kPi / 4 + i * kPi / 2;
                c.Save();
                // The four angles are 45, 135, 225 and 315 degrees. The factors stretch the
                // spacing sideways and squeeze it vertically, placing the marks at about 0.49
                // across and 0.34 up or down.
                cairo_translate(cr, 0.6 * std::cos(a) * 1.15, 0.6 * std::sin(a) * 0.8);
                cairo_rotate(cr, a + kPi / 2);
                // Three bars 0.04 thick with gaps of 0.02, turned so that their length lies across
                // the line to the centre.
                for (int k = -1; k <= 1; ++k) cairo_rectangle(cr, -0.14, k * 0.06 - 0.02, 0.28, 0.04);
                c.Fill(Color::FromRgb(0x111111));
                c.Restore();
            }
            break;
        }
        case 1:  // blue field with a red cross edged in white
            rect(-1, -1, 1, 1, 0x1f3f8f);
            Line(c, -1, -1, 1, 1);
            Line(c, -1, 1, 1, -1);
            c.Stroke(Color::white(), 0.22);
            rect(-1, -0.18, 1, 0.18, 0xffffff);
            rect(-0.18, -1, 0.18, 1, 0xffffff);
            // The red arms go on last and are narrower than the white ones, leaving 0.08 of white
            // on each side.
            rect(-1, -0.1, 1, 0.1, 0xc8102e);
            rect(-0.1, -1, 0.1, 1, 0xc8102e);
            break;
        case 2:  // white field, red disc
            rect(-1, -1, 1, 1, 0xffffff);
            c.Circle(0, 0, 0.36);
            c.Fill(Color::FromRgb(0xbc002d));
            break;
        case 3:  // black, red, gold
            rect(-1, hh / 3, 1, 1, 0x000000);
            rect(-1, -hh / 3, 1, hh / 3, 0xdd0000);
            rect(-1, -1, 1, -hh / 3, 0xffce00);
            break;
        // Also taken for negative numbers and those above 3, so every index gives a flag.
        default:  // blue, white, red
            rect(-1, -1, -hw / 3, 1, 0x0055a4);
            rect(-hw / 3, -1, hw / 3, 1, 0xffffff);
            rect(hw / 3, -1, 1, 1, 0xef4135);
            break;
    }
    c.RoundRect(0, 0.4, hw, 0.3, 0.1);
    c.Fill(Color(1, 1, 1, 0.15f));
    c.Restore();
    // The outline waits until the clip is gone, which would have cut off the outer half of its
    // width.
    c.RoundRect(0, 0, hw, hh, 0.12);
    c.Stroke(Color(0, 0, 0, 0.35f), 0.04);
}

void WidgetPainter::Backdrop(CairoCanvas& c, int part) {
    static const uint32_t tops[] = {0x9be7ff, 0xffe0a3, 0xc8f7c5, 0xffc6e0, 0xd7ccff, 0x9fb4ff};
    static const uint32_t bottoms[] = {0x3f8fe0, 0xf08a4b, 0x3c9b5a, 0xc0508e, 0x6a4fc8, 0x26306e};
    // Parts 1 to 6 map to entries 0 to 5; anything else, such as 0 or 7, uses the first pair.
    const int i = (part >= 1 && part <= 6 ? part : 1) - 1;
    cairo_rectangle(c.cr(), -1, -1, 2, 2);
    c.FillVertical(Color::FromRgb(tops[i]), Color::FromRgb(bottoms[i]));
    // Soft light spots.
    const double spots[][3] = {{-0.6, 0.6, 0.3}, {0.5, 0.2, 0.22}, {-0.2, -0.5, 0.35}, {0.7, -0.7, 0.18}};
    for (const auto& s : spots) {
        c.Circle(s[0], s[1], s[2]);
        // The light fades to nothing exactly at the circle's radius, so the spots show no rim.
        c.FillRadial(Color(1, 1, 1, 0.22f), Color(1, 1, 1, 0), s[0], s[1], s[2]);
    }
}

void WidgetPainter::Logo(CairoCanvas& c, const SpriteRecipe& r) {
    cairo_t* cr = c.cr();
    const Color fill = r.fill;
    if (r.mark == "developer") {
        // Three pieces on a round plate.
        c.Circle(0, 0, 0.96);
        c.FillVertical(Lighter(fill, 0.2f), Shade(fill, 0.7f), 1, -1, true);
        c.Stroke(Color::white(), 0.05);
        const int colours[] = {1, 4, 3};
        const double xs[] = {-0.46, 0, 0.46};
        for (int i = 0; i < 3; ++i) {
            c.Save();
            // The middle piece sits higher. At scale 0.28 and spacing 0.46 the pieces' squares
            // overlap slightly, and the later one lies on top.
            cairo_translate(cr, xs[i], i == 1 ? 0.12 : -0.1);
            cairo_scale(cr, 0.28, 0.28);
            SpriteRecipe gem;
            gem.colorIndex = colours[i];
            gem.fill = SpritePainter::PieceColor(gem.colorIndex);
            PiecePainter::Gem(c, gem);
            c.Restore();
        }
        return;
    }
    // Woven strands in a rounded hexagon.
    c.Regular(6, 0.98, 90);
    c.FillKeep(Shade(fill, 0.6f));
    c.Stroke(Shade(fill, 0.6f), 0.12);
    c.Regular(6, 0.84, 90);
    c.FillVertical(Lighter(fill, 0.25f), Shade(fill, 0.85f), 0.9, -0.9);
    const uint32_t strands[] = {0xffd54f, 0x4fc3f7, 0xf06292};
    for (int k = 0; k < 3; ++k) {
        c.Save();
        // Turns each strand 60 degrees further; a line through the centre repeats after 180, so
        // three cover all six directions.
        cairo_rotate(cr, k * kPi / 3);
        for (int i = 0; i <= 30; ++i) {
            // 31 points run from -0.62 to 0.62, close enough together for the straight segments to
            // look like a smooth wave.
            const double u = -0.62 + i * 1.24 / 30;
            const double v = 0.12 * std::sin(u * 7);
            i == 0 ? cairo_move_to(cr, u, v) : cairo_line_to(cr, u, v);
        }
        c.StrokeKeep(Shade(fill, 0.5f), 0.2);
        c.Stroke(Color::FromRgb(strands[k]), 0.12);
        c.Restore();
    }
    // Covers the point in the middle where the three strands cross.
    c.Circle(0, 0, 0.12);
    c.Fill(Color::white());
}

}  // namespace art
