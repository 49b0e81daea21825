/*
 * Draws the reward icons and registers them by name. The larger drawings are put together from the
 * back to the front, so the order of the paint calls decides what hides what. Coin is the base of
 * the gold icons: CoinAt places smaller copies of it, and Coins combines these with piles of
 * FlatCoin for the three sizes. The gift drawings repeat edge positions as plain numbers, so a
 * box, its lid and its ribbon have to be changed together.
 */
#include "art/glyphs/RewardGlyphs.h"

#include "art/glyphs/GlyphInk.h"

using namespace platform;

namespace art {
namespace {

void Coin(CairoCanvas& c, const Color& fill) {
    c.Circle(0, 0, 0.86);
    Ink(c, fill);
    c.Circle(0, 0, 0.62);
    c.Stroke(Shade(fill, 0.7f), 0.07);
    c.Star(5, 0.36, 0.16, 0, -0.02);
    c.Fill(Lighter(fill, 0.45f));
    Gloss(c, -0.32, 0.48, 0.22, 0.1);
}

// Draws the full-size coin through a moved and shrunken coordinate system. Translating before
// scaling keeps cx and cy in the units of the whole icon: at scale 0.6 the face radius becomes
// 0.86 * 0.6 = 0.516 around exactly that point. Save and Restore keep the change from reaching the
// next shape.
void CoinAt(CairoCanvas& c, const Color& fill, double cx, double cy, double scale) {
    c.Save();
    cairo_translate(c.cr(), cx, cy);
    cairo_scale(c.cr(), scale, scale);
    Coin(c, fill);
    c.Restore();
}

// A coin lying flat, seen from the side, as one layer of a stack.
void FlatCoin(CairoCanvas& c, const Color& fill, double cx, double cy, double hw) {
    c.Ellipse(cx, cy, hw, hw * 0.32);
    // The gradient spans this coin's own height. With Ink's default range of 1 to -1 a thin coin
    // would show just a narrow slice of it and look flat.
    Ink(c, fill, cy + hw * 0.32, cy - hw * 0.32);
}

// Gold rewards by size: a couple of coins, a stack with a coin, a heap.
void Coins(CairoCanvas& c, const Color& fill, int size) {
    // Zero and negative sizes end up here too, and sizes above 3 get the heap at the end.
    if (size <= 1) {
        CoinAt(c, fill, -0.3, -0.22, 0.6);
        CoinAt(c, fill, 0.3, 0.22, 0.62);
        return;
    }
    if (size == 2) {
        // From the bottom up, so each coin covers the back of the one below: they are 0.32 high
        // but only 0.2 apart.
        for (int i = 0; i < 5; ++i) FlatCoin(c, fill, -0.38, -0.72 + i * 0.2, 0.5);
        CoinAt(c, fill, 0.34, -0.2, 0.6);
        return;
    }
    for (int i = 0; i < 4; ++i) FlatCoin(c, fill, -0.5, -0.72 + i * 0.19, 0.42);
    for (int i = 0; i < 6; ++i) FlatCoin(c, fill, 0.5, -0.72 + i * 0.19, 0.42);
    CoinAt(c, fill, -0.2, -0.34, 0.5);
    CoinAt(c, fill, 0.2, 0.1, 0.5);
    CoinAt(c, fill, -0.42, 0.36, 0.42);
}

// Four curves run from the bottom tip up the left side, over the left lobe to the notch at (0,
// 0.48), and back down the right. The right half repeats the left with x negated, so a change to
// one side needs the same on the other.
void Heart(CairoCanvas& c, const Color& fill) {
    cairo_t* cr = c.cr();
    cairo_move_to(cr, 0, -0.82);
    cairo_curve_to(cr, -0.5, -0.4, -0.95, -0.05, -0.88, 0.35);
    cairo_curve_to(cr, -0.8, 0.8, -0.2, 0.9, 0, 0.48);
    cairo_curve_to(cr, 0.2, 0.9, 0.8, 0.8, 0.88, 0.35);
    cairo_curve_to(cr, 0.95, -0.05, 0.5, -0.4, 0, -0.82);
    cairo_close_path(cr);
    Ink(c, fill);
    Gloss(c, -0.45, 0.42, 0.18, 0.1);
}

// Both forms start from the same star, so they line up when one replaces the other. The hollow one
// uses the given colour for its border and has a faint white inside.
void StarGlyph(CairoCanvas& c, const Color& fill, bool hollow) {
    c.Star(5, 0.96, 0.45, 0, -0.06);
    if (hollow) {
        c.FillKeep(Color(1, 1, 1, 0.25f));
        c.Stroke(fill, 0.14);
        return;
    }
    Ink(c, fill);
    c.Star(5, 0.5, 0.22, -0.04, 0.04);
    c.Fill(Color(1, 1, 1, 0.3f));
}

}  // namespace

void RewardGlyphs::Add(GlyphTable& table) {
    table.insert({
        {"gold", Coin},
        {"coins_1", [](CairoCanvas& c, const Color& f) { Coins(c, f, 1); }},
        {"coins_2", [](CairoCanvas& c, const Color& f) { Coins(c, f, 2); }},
        {"coins_3", [](CairoCanvas& c, const Color& f) { Coins(c, f, 3); }},
        {"jewel",
         [](CairoCanvas& c, const Color& f) {
             c.Polygon({{-0.84, 0.3}, {-0.5, 0.72}, {0.5, 0.72}, {0.84, 0.3}, {0, -0.86}});
             Ink(c, f);
             // The facet lines start and end on the corners of the outline above and on its girdle
             // at y = 0.3, so they move with it.
             Line(c, -0.84, 0.3, 0.84, 0.3);
             Line(c, -0.3, 0.3, 0, -0.86);
             Line(c, 0.3, 0.3, 0, -0.86);
             Line(c, -0.5, 0.72, -0.3, 0.3);
             Line(c, 0.5, 0.72, 0.3, 0.3);
             c.Stroke(Shade(f, 0.6f), 0.05);
             c.Polygon({{-0.42, 0.62}, {-0.1, 0.62}, {-0.22, 0.38}});
             c.Fill(Color(1, 1, 1, 0.55f));
         }},
        {"star", [](CairoCanvas& c, const Color& f) { StarGlyph(c, f, false); }},
        {"star_on", [](CairoCanvas& c, const Color& f) { StarGlyph(c, f, false); }},
        {"star_off", [](CairoCanvas& c, const Color& f) { StarGlyph(c, f, true); }},
        {"heart", Heart},
        {"gift",
         [](CairoCanvas& c, const Color& f) {
             const Color ribbon = Color::FromRgb(0xffd54f);
             c.RoundRect(0, -0.34, 0.7, 0.5, 0.06);
             Ink(c, f);
             c.RoundRect(0, 0.26, 0.82, 0.18, 0.06);
             Ink(c, f);
             // Unlike RoundRect, which takes a centre and half sizes, cairo_rectangle takes a
             // corner and full sizes. The strip runs from the foot of the box at -0.84 to the top
             // of the lid at 0.44 (0.26 + 0.18).
             cairo_rectangle(c.cr(), -0.12, -0.84, 0.24, 1.28);
             c.Fill(ribbon);
             for (double s : {-1.0, 1.0}) c.Ellipse(s * 0.26, 0.58, 0.26, 0.16);
             c.FillKeep(ribbon);
             c.Stroke(Shade(ribbon, 0.5f), 0.06);
         }},
        {"trophy",
         [](CairoCanvas& c, const Color& f) {
             for (double s : {-1.0, 1.0}) {
                 cairo_new_sub_path(c.cr());
                 // cairo_arc runs towards growing angles, so the right handle goes from -90 to 90
                 // degrees and the left from 90 to 270, and both bulge outwards.
                 cairo_arc(c.cr(), s * 0.5, 0.4, 0.24, s > 0 ? -kPi / 2 : kPi / 2, s > 0 ? kPi / 2 : 1.5 * kPi);
             }
             InkLine(c, f, 0.1);
             cairo_move_to(c.cr(), -0.52, 0.8);
             cairo_line_to(c.cr(), 0.52, 0.8);
             cairo_curve_to(c.cr(), 0.52, 0.1, 0.3, -0.15, 0, -0.2);
             cairo_curve_to(c.cr(), -0.3, -0.15, -0.52, 0.1, -0.52, 0.8);
             cairo_close_path(c.cr());
             Ink(c, f);
             c.RoundRect(0, -0.42, 0.1, 0.22, 0.02);
             Ink(c, f);
             c.RoundRect(0, -0.74, 0.44, 0.12, 0.05);
             Ink(c, Color::FromRgb(0x8d6e63));
             c.Star(5, 0.2, 0.09, 0, 0.36);
             c.Fill(Color::white());
         }},
        // The reward balloon: a glossy round balloon on its string.
        {"balloon",
         [](CairoCanvas& c, const Color& f) {
             cairo_move_to(c.cr(), 0, -0.7);
             cairo_curve_to(c.cr(), 0.14, -0.82, -0.1, -0.9, 0.06, -0.99);
             c.Stroke(Color::FromRgb(0xf5f5f5), 0.05);
             c.Polygon({{0, -0.56}, {0.11, -0.71}, {-0.11, -0.71}});
             Ink(c, f);
             c.Ellipse(0, 0.2, 0.6, 0.74);
             // The range matches the ellipse, 0.2 + 0.74 = 0.94 down to 0.2 - 0.74 = -0.54.
             Ink(c, f, 0.94, -0.54);
             Gloss(c, -0.26, 0.5, 0.14, 0.22);
         }},
        // The gift box in parts (body with its ribbon, the lid with the bow) and opened (the lid lifted off,
        // light rising from inside).
        {"gift_base",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(0, -0.2, 0.72, 0.62, 0.06);
             Ink(c, f);
             cairo_rectangle(c.cr(), -0.13, -0.82, 0.26, 1.24);
             c.Fill(Color::FromRgb(0xffd54f));
         }},
        {"gift_lid",
         [](CairoCanvas& c, const Color& f) {
             const Color ribbon = Color::FromRgb(0xffd54f);
             for (double s : {-1.0, 1.0}) c.Ellipse(s * 0.3, 0.36, 0.3, 0.2);
             c.FillKeep(ribbon);
             c.Stroke(Shade(ribbon, 0.5f), 0.06);
             // Painted after the bow, whose loops reach down to 0.16, so the lid's top edge at
             // 0.24 hides their lower ends.
             c.RoundRect(0, -0.02, 0.86, 0.26, 0.07);
             Ink(c, f);
             cairo_rectangle(c.cr(), -0.13, -0.28, 0.26, 0.52);
             c.Fill(ribbon);
         }},
        {"gift_open",
         [](CairoCanvas& c, const Color& f) {
             const Color ribbon = Color::FromRgb(0xffd54f);
             c.Polygon({{-0.5, 0.04}, {0.5, 0.04}, {0.86, 0.95}, {-0.86, 0.95}});
             // Both ends have the same colour and differ only in alpha, so the light fades out
             // upwards without changing its tint.
             c.FillVertical(Color(1, 0.96f, 0.7f, 0.9f), Color(1, 0.96f, 0.7f, 0.0f), 0.04, 0.95);
             c.RoundRect(0, -0.42, 0.7, 0.48, 0.06);
             Ink(c, f);
             cairo_rectangle(c.cr(), -0.12, -0.9, 0.24, 0.96);
             c.Fill(ribbon);
             c.Save();
             cairo_translate(c.cr(), 0.42, 0.6);
             // The lid is drawn around the origin, so it tilts about its own centre, by 0.5 rad
             // (about 29 degrees) with the right end down.
             cairo_rotate(c.cr(), -0.5);
             c.RoundRect(0, 0, 0.5, 0.16, 0.05);
             Ink(c, f);
             c.Restore();
             c.Star(4, 0.2, 0.06, -0.3, 0.5);
             c.Fill(Color::white());
         }},
    });
}

}  // namespace art
