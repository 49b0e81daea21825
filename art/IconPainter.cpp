#include "art/IconPainter.h"

#include <cmath>
#include <functional>
#include <numbers>
#include <unordered_map>

#include "art/SpritePainter.h"

using namespace platform;

namespace art {
namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kOutline = 0.08;

void Line(CairoCanvas& c, double x0, double y0, double x1, double y1) {
    cairo_move_to(c.cr(), x0, y0);
    cairo_line_to(c.cr(), x1, y1);
}

// Fills the current path lit from above and outlines it in a darker tone of the same colour.
void Ink(CairoCanvas& c, const Color& fill, double top = 1, double bottom = -1) {
    c.FillVertical(Lighter(fill, 0.3f), Shade(fill, 0.85f), top, bottom, true);
    c.Stroke(Shade(fill, 0.45f), kOutline);
}

// A bold stroke with an outline.
void InkLine(CairoCanvas& c, const Color& fill, double width) {
    c.StrokeKeep(Shade(fill, 0.45f), width + kOutline * 2);
    c.Stroke(fill, width);
}

void Gloss(CairoCanvas& c, double cx, double cy, double rx, double ry) {
    c.Ellipse(cx, cy, rx, ry);
    c.Fill(Color(1, 1, 1, 0.45f));
}

void Speaker(CairoCanvas& c, const Color& fill) {
    c.Polygon({{-0.8, 0.25}, {-0.45, 0.25}, {0.0, 0.62}, {0.0, -0.62}, {-0.45, -0.25}, {-0.8, -0.25}});
    Ink(c, fill);
}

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
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
    Ink(c, fill);
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
}

void Coin(CairoCanvas& c, const Color& fill) {
    c.Circle(0, 0, 0.86);
    Ink(c, fill);
    c.Circle(0, 0, 0.62);
    c.Stroke(Shade(fill, 0.7f), 0.07);
    c.Star(5, 0.36, 0.16, 0, -0.02);
    c.Fill(Lighter(fill, 0.45f));
    Gloss(c, -0.32, 0.48, 0.22, 0.1);
}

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
    Ink(c, fill, cy + hw * 0.32, cy - hw * 0.32);
}

// Gold rewards by size: a couple of coins, a stack with a coin, a heap.
void Coins(CairoCanvas& c, const Color& fill, int size) {
    if (size <= 1) {
        CoinAt(c, fill, -0.3, -0.22, 0.6);
        CoinAt(c, fill, 0.3, 0.22, 0.62);
        return;
    }
    if (size == 2) {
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

using Glyph = std::function<void(CairoCanvas&, const Color&)>;

const std::unordered_map<std::string, Glyph>& Glyphs() {
    static const std::unordered_map<std::string, Glyph> glyphs = {
        {"gold", Coin},
        {"coins_1", [](CairoCanvas& c, const Color& f) { Coins(c, f, 1); }},
        {"coins_2", [](CairoCanvas& c, const Color& f) { Coins(c, f, 2); }},
        {"coins_3", [](CairoCanvas& c, const Color& f) { Coins(c, f, 3); }},
        {"jewel",
         [](CairoCanvas& c, const Color& f) {
             c.Polygon({{-0.84, 0.3}, {-0.5, 0.72}, {0.5, 0.72}, {0.84, 0.3}, {0, -0.86}});
             Ink(c, f);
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
        {"settings",
         [](CairoCanvas& c, const Color& f) { Gear(c, f); }},
        {"sound",
         [](CairoCanvas& c, const Color& f) {
             Speaker(c, f);
             for (double r : {0.3, 0.55}) {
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
             c.StrokeKeep(Shade(f, 0.45f), 0.3);
             c.Stroke(Color::white(), 0.2);
         }},
        {"shop",
         [](CairoCanvas& c, const Color& f) {
             cairo_new_sub_path(c.cr());
             cairo_arc(c.cr(), 0, 0.3, 0.32, 0, kPi);
             InkLine(c, Shade(f, 0.7f), 0.1);
             c.Polygon({{-0.74, 0.3}, {0.74, 0.3}, {0.64, -0.84}, {-0.64, -0.84}});
             Ink(c, f);
             c.Star(5, 0.26, 0.12, 0, -0.26);
             c.Fill(Color::white());
         }},
        {"gift",
         [](CairoCanvas& c, const Color& f) {
             const Color ribbon = Color::FromRgb(0xffd54f);
             c.RoundRect(0, -0.34, 0.7, 0.5, 0.06);
             Ink(c, f);
             c.RoundRect(0, 0.26, 0.82, 0.18, 0.06);
             Ink(c, f);
             cairo_rectangle(c.cr(), -0.12, -0.84, 0.24, 1.28);
             c.Fill(ribbon);
             for (double s : {-1.0, 1.0}) c.Ellipse(s * 0.26, 0.58, 0.26, 0.16);
             c.FillKeep(ribbon);
             c.Stroke(Shade(ribbon, 0.5f), 0.06);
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
        {"info",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.88);
             Ink(c, f);
             c.Circle(0, 0.44, 0.13);
             c.Fill(Color::white());
             c.RoundRect(0, -0.22, 0.12, 0.38, 0.06);
             c.Fill(Color::white());
         }},
        {"trophy",
         [](CairoCanvas& c, const Color& f) {
             for (double s : {-1.0, 1.0}) {
                 cairo_new_sub_path(c.cr());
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
        {"cloud",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(-0.42, -0.14, 0.34);
             c.Circle(0.0, 0.12, 0.46);
             c.Circle(0.46, -0.12, 0.34);
             c.RoundRect(0, -0.28, 0.76, 0.2, 0.2);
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
             Line(c, -0.72, 0.44, 0.72, 0.44);
             Line(c, -0.72, -0.44, 0.72, -0.44);
             c.Stroke(Color(1, 1, 1, 0.85f), 0.06);
         }},
        {"moves",
         [](CairoCanvas& c, const Color& f) {
             // Two arrows swapping places.
             c.Polygon({{-0.8, 0.36}, {0.3, 0.36}, {0.3, 0.66}, {0.86, 0.2}, {0.3, -0.26}, {0.3, 0.04}, {-0.8, 0.04}});
             Ink(c, f);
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
                 cairo_move_to(c.cr(), 0, 0);
                 cairo_arc(c.cr(), 0, 0, 0.8, i * kPi / 3, (i + 1) * kPi / 3);
                 cairo_close_path(c.cr());
                 c.Fill(SpritePainter::PieceColor(1 + i).WithAlpha(0.85f));
             }
             c.Polygon({{0.12, 0.82}, {-0.42, -0.06}, {-0.02, -0.06}, {-0.16, -0.82}, {0.44, 0.12}, {0.04, 0.12}});
             Ink(c, f);
         }},
        {"truck",
         [](CairoCanvas& c, const Color& f) {
             c.RoundRect(-0.22, 0.1, 0.6, 0.42, 0.06);
             Ink(c, f);
             c.Polygon({{0.42, 0.36}, {0.7, 0.36}, {0.9, 0.02}, {0.9, -0.32}, {0.42, -0.32}});
             Ink(c, Shade(f, 0.8f));
             cairo_rectangle(c.cr(), 0.5, 0.02, 0.22, 0.24);
             c.Fill(Color::FromRgb(0xbbdefb));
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
        {"badge",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.9);
             c.Fill(Color::white());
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
        {"key",
         [](CairoCanvas& c, const Color& f) {
             c.Save();
             cairo_rotate(c.cr(), kPi / 4);
             c.Circle(0, 0.5, 0.36);
             c.Circle(0, 0.5, 0.16);
             cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_EVEN_ODD);
             Ink(c, f);
             cairo_set_fill_rule(c.cr(), CAIRO_FILL_RULE_WINDING);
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
                 const double a = i * 0.63 + 0.2, r = i % 2 ? 0.5 : 0.62;
                 const double x = r * std::cos(a), y = r * std::sin(a);
                 cairo_move_to(cr, x - 0.05 * std::sin(a * 3), y - 0.05 * std::cos(a * 3));
                 cairo_line_to(cr, x + 0.05 * std::sin(a * 3), y + 0.05 * std::cos(a * 3));
                 c.Stroke(Color::FromRgb(sprinkles[i % 4]), 0.05);
             }
         }},
        {"disc",
         [](CairoCanvas& c, const Color& f) {
             c.Circle(0, 0, 0.98);
             c.Fill(f);
         }},
    };
    return glyphs;
}

}  // namespace

bool IconPainter::Draw(CairoCanvas& c, const std::string& glyph, const Color& fill) {
    const auto& glyphs = Glyphs();
    auto it = glyphs.find(glyph);
    if (it == glyphs.end()) return false;
    it->second(c, fill);
    return true;
}

}  // namespace art
