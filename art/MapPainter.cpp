/*
 * Paints the world map's pictures from plain shapes on a canvas running from -1 to 1 with y
 * upward. Most solid shapes are added as a path and handed to Outlined, which fills and edges
 * them. Order is depth here: shadows and halos come first, details last. The cloud and the lock
 * are borrowed from IconPainter.
 */
#include "art/MapPainter.h"

#include <cmath>
#include <numbers>

#include "art/IconPainter.h"

using namespace platform;

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;

// Uses up the current path. The gradient spans the whole picture from y = 1 to -1, not the shape,
// so separately drawn parts share one light and the same colour looks darker lower down.
void Outlined(CairoCanvas& c, const Color& fill, double width = 0.07) {
    c.FillVertical(Lighter(fill, 0.25f), Shade(fill, 0.85f), 1, -1, true);
    c.Stroke(Shade(fill, 0.5f), width);
}

void Shadow(CairoCanvas& c, double cy, double rx) {
    c.Ellipse(0, cy, rx, rx * 0.22);
    c.Fill(Color(0, 0, 0, 0.22f));
}

}  // namespace

void MapPainter::Ground(CairoCanvas& c, int part) {
    // Grass, sand, meadow, candy, twilight, night.
    static const uint32_t base[] = {0x7cc95a, 0xe9c37a, 0x9bd17a, 0xf6b3cf, 0xb39ddb, 0x5c6bc0};
    static const uint32_t speck[] = {0x5aa83e, 0xd4a658, 0xf3e37a, 0xffffff, 0x9575cd, 0x3f4fa8};
    // Parts 1 to 6 become indexes 0 to 5; a part outside that range, such as 0 or 7, falls back to
    // grass instead of reading past the tables.
    const int i = (part >= 1 && part <= 6 ? part : 1) - 1;
    cairo_rectangle(c.cr(), -1, -1, 2, 2);
    c.Fill(Color::FromRgb(base[i]));
    // Specks laid out to wrap at the edges, so tiles join without seams.
    const double spots[][2] = {{-0.7, 0.6}, {0.1, 0.8}, {0.6, 0.3}, {-0.3, 0.0}, {0.5, -0.5}, {-0.6, -0.6}, {0.0, -0.3}};
    // No speck touches an edge: the outermost reach x = -0.79 and y = 0.85. One placed across an
    // edge would be cut there, as nothing draws its other half on the opposite side.
    for (const auto& s : spots) {
        c.Ellipse(s[0], s[1], 0.09, 0.05);
        c.Fill(Color::FromRgb(speck[i]).WithAlpha(0.8f));
    }
}

// Kinds 2 and 3 return early; every other number gets the round leafy tree at the end.
void MapPainter::Tree(CairoCanvas& c, int kind) {
    const Color trunk = Color::FromRgb(0x8d5a3b);
    Shadow(c, -0.86, 0.5);
    if (kind == 2) {  // a pine
        c.RoundRect(0, -0.72, 0.1, 0.16, 0.03);
        Outlined(c, trunk);
        for (int k = 0; k < 3; ++k) {
            // Tiers go from the bottom up, each narrower and covering the tip below: the first
            // ends at -0.5 + 0.62 = 0.12, while the second starts at -0.08.
            const double y = -0.5 + k * 0.42, w = 0.8 - k * 0.2;
            c.Polygon({{-w, y}, {w, y}, {0, y + 0.62}});
            Outlined(c, Color::FromRgb(0x2e8b57));
        }
        return;
    }
    if (kind == 3) {  // blossom
        c.RoundRect(0, -0.56, 0.1, 0.3, 0.04);
        Outlined(c, trunk);
        // The puffs form one path, so the outline is stroked after all are filled. Painted singly,
        // each would hide part of its neighbour's edge.
        for (const auto& b : {std::pair{-0.4, 0.1}, {0.4, 0.12}, {0.0, 0.45}, {-0.2, -0.12}, {0.22, -0.1}}) {
            c.Circle(b.first, b.second, 0.34);
        }
        Outlined(c, Color::FromRgb(0xf8a5c2));
        for (const auto& d : {std::pair{-0.3, 0.3}, {0.3, 0.2}, {0.05, -0.05}, {0.1, 0.55}}) {
            c.Star(5, 0.09, 0.04, d.first, d.second);
            c.Fill(Color::white());
        }
        return;
    }
    c.RoundRect(0, -0.56, 0.12, 0.3, 0.04);
    Outlined(c, trunk);
    c.Circle(-0.34, 0.0, 0.36);
    c.Circle(0.34, 0.02, 0.36);
    c.Circle(0, 0.36, 0.44);
    Outlined(c, Color::FromRgb(0x4caf50));
    c.Ellipse(-0.16, 0.56, 0.18, 0.09);
    c.Fill(Color(1, 1, 1, 0.35f));
}

bool MapPainter::Scenery(CairoCanvas& c, const std::string& what) {
    cairo_t* cr = c.cr();
    if (what == "rock") {
        Shadow(c, -0.62, 0.74);
        c.Polygon({{-0.8, -0.6}, {-0.62, 0.1}, {-0.2, 0.42}, {0.34, 0.36}, {0.78, -0.04}, {0.84, -0.6}});
        Outlined(c, Color::FromRgb(0x9e9e9e));
        cairo_move_to(cr, -0.2, 0.3);
        cairo_line_to(cr, 0.0, -0.1);
        c.Stroke(Color(1, 1, 1, 0.5f), 0.06);
    } else if (what == "cloud") {
        IconPainter::Draw(c, "cloud", Color::FromRgb(0xdbe9f7));
    } else if (what == "house") {
        Shadow(c, -0.8, 0.7);
        c.RoundRect(0, -0.36, 0.6, 0.44, 0.04);
        Outlined(c, Color::FromRgb(0xfff3e0));
        c.Polygon({{-0.86, -0.0}, {0, 0.78}, {0.86, 0.0}});
        Outlined(c, Color::FromRgb(0xe57373));
        c.RoundRect(0, -0.56, 0.16, 0.24, 0.06);
        Outlined(c, Color::FromRgb(0x8d5a3b));
        for (double s : {-1.0, 1.0}) {
            cairo_rectangle(cr, s * 0.38 - 0.1, -0.36, 0.2, 0.2);
            c.FillKeep(Color::FromRgb(0x90caf9));
            c.Stroke(Color::FromRgb(0x6d4c41), 0.04);
        }
    } else if (what == "flower") {
        cairo_move_to(cr, 0, -0.9);
        cairo_curve_to(cr, 0.05, -0.5, -0.05, -0.2, 0, 0.1);
        c.Stroke(Color::FromRgb(0x388e3c), 0.1);
        c.Ellipse(0.26, -0.5, 0.22, 0.1);
        c.Fill(Color::FromRgb(0x66bb6a));
        for (int i = 0; i < 6; ++i) {
            const double a = i * kPi / 3;
            // Petal centres lie 0.3 apart and the radius is 0.22, so neighbours overlap. The small
            // gap left around the middle is covered by the 0.16 disc drawn next.
            c.Circle(0.3 * std::cos(a), 0.3 + 0.3 * std::sin(a), 0.22);
        }
        Outlined(c, Color::FromRgb(0xff8a80), 0.05);
        c.Circle(0, 0.3, 0.16);
        Outlined(c, Color::FromRgb(0xffd54f), 0.04);
    } else if (what == "road") {
        c.Ellipse(0, -0.1, 0.8, 0.6);
        c.Fill(Color(0, 0, 0, 0.2f));
        c.Ellipse(0, 0.05, 0.8, 0.6);
        Outlined(c, Color::FromRgb(0xfff1d0), 0.1);
    } else if (what == "goldbox") {
        Shadow(c, -0.78, 0.8);
        c.RoundRect(0, -0.3, 0.8, 0.46, 0.08);
        Outlined(c, Color::FromRgb(0xa0522d));
        cairo_move_to(cr, -0.8, 0.16);
        cairo_curve_to(cr, -0.8, 0.8, 0.8, 0.8, 0.8, 0.16);
        cairo_close_path(cr);
        Outlined(c, Color::FromRgb(0xc0703d));
        for (double x : {-0.5, 0.5}) {
            // The straps end at -0.76 + 1.3 = 0.54, about the height of the lid's curve at x =
            // 0.5, so they stop at its edge.
            cairo_rectangle(cr, x - 0.08, -0.76, 0.16, 1.3);
        }
        cairo_rectangle(cr, -0.8, 0.08, 1.6, 0.14);
        Outlined(c, Color::FromRgb(0xffc107), 0.04);
        c.RoundRect(0, 0.08, 0.14, 0.16, 0.04);
        Outlined(c, Color::FromRgb(0xffe082), 0.04);
    } else {
        return false;
    }
    return true;
}

void MapPainter::Node(CairoCanvas& c, const std::string& state) {
    const bool locked = state == "locked", current = state == "current";
    // A state other than locked or current, even a misspelt one, gets the blue of an open stage.
    const Color fill = locked ? Color::FromRgb(0x9e9e9e) : current ? Color::FromRgb(0xffb300) : Color::FromRgb(0x42a5f5);
    if (current) {
        c.Circle(0, 0, 0.98);
        c.FillRadial(Color(1, 1, 0.7f, 0.9f), Color(1, 0.9f, 0.3f, 0), 0, 0, 0.98);
    }
    c.Circle(0, -0.06, 0.78);
    c.Fill(Color(0, 0, 0, 0.25f));
    c.Circle(0, 0, 0.74);
    c.FillVertical(Lighter(fill, 0.3f), Shade(fill, 0.8f), 0.74, -0.74, true);
    c.Stroke(Color::white(), 0.1);
    c.Ellipse(0, 0.38, 0.42, 0.18);
    c.Fill(Color(1, 1, 1, 0.35f));
    if (locked) {
        // Scaling shrinks the icon to half size within the white ring; Restore keeps that scale
        // from reaching later drawing.
        c.Save();
        cairo_scale(c.cr(), 0.5, 0.5);
        IconPainter::Draw(c, "lock", Color::FromRgb(0x616161));
        c.Restore();
    }
}

}  // namespace art
