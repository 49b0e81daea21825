#include "art/TruckPainter.h"

#include <algorithm>
#include <array>

using namespace platform;

namespace art {
namespace {

constexpr double kOutline = 0.06;
constexpr int GradesPerSize = 5;

void Ink(CairoCanvas& c, const Color& fill) {
    c.FillVertical(Lighter(fill, 0.3f), Shade(fill, 0.85f), 1, -1, true);
    c.Stroke(Shade(fill, 0.45f), kOutline);
}

// Body colours, one per grade (they repeat past the last).
constexpr std::array<uint32_t, 15> kBody = {0x90a4ae, 0xffd54f, 0xff8a65, 0x66bb6a, 0x4fc3f7, 0xf06292, 0xef5350,
                                            0x7e57c2, 0xffb74d, 0x26a69a, 0x5c6bc0, 0xec407a, 0x8d6e63, 0xab47bc,
                                            0xffca28};
// The awning's second stripe colour.
constexpr std::array<uint32_t, 5> kStripe = {0xffffff, 0xe53935, 0x1e88e5, 0x43a047, 0x8e24aa};

// The roof sign: a cup, a round plate, a star, a heart or a crown, by grade.
void Sign(CairoCanvas& c, int grade, double cx, double cy) {
    const Color gold = Color::FromRgb(0xffd54f);
    c.RoundRect(cx, cy, 0.22, 0.13, 0.05);
    Ink(c, Color::FromRgb(0xfff8e1));
    switch (grade % 5) {
        case 0: c.RoundRect(cx, cy, 0.06, 0.08, 0.02); break;
        case 1: c.Circle(cx, cy, 0.08); break;
        case 2: c.Star(5, 0.1, 0.045, cx, cy); break;
        case 3:
            c.Circle(cx - 0.04, cy + 0.02, 0.05);
            c.Circle(cx + 0.04, cy + 0.02, 0.05);
            c.Polygon({{cx - 0.09, cy + 0.0}, {cx + 0.09, cy + 0.0}, {cx, cy - 0.09}});
            break;
        default: c.Polygon({{cx - 0.1, cy - 0.07}, {cx - 0.1, cy + 0.06}, {cx - 0.05, cy + 0.0}, {cx, cy + 0.08},
                            {cx + 0.05, cy + 0.0}, {cx + 0.1, cy + 0.06}, {cx + 0.1, cy - 0.07}});
    }
    c.Fill(grade >= 2 * GradesPerSize ? gold : Color::FromRgb(0xe53935));
}

}  // namespace

void TruckPainter::Draw(CairoCanvas& c, int grade) {
    grade = std::max(grade, 0);
    const int size = std::min(grade / GradesPerSize, 2);
    const Color body = Color::FromRgb(kBody[static_cast<size_t>(grade) % kBody.size()]);
    const Color stripe = Color::FromRgb(kStripe[static_cast<size_t>(grade) % kStripe.size()]);
    const Color glass = Color::FromRgb(0xbbdefb);
    const Color tyre = Color::FromRgb(0x37474f);
    // Longer bodies for the bigger sizes; the cab stays at the right.
    const double back = -0.88, front = 0.9;
    const double boxRight = size == 0 ? 0.3 : 0.42;
    const double top = size == 2 ? 0.42 : 0.32, bottom = -0.42;

    // Shadow.
    c.Ellipse(0, -0.66, 0.86, 0.08);
    c.Fill(Color(0, 0, 0, 0.22f));
    // The box with its serving hatch.
    c.RoundRect((back + boxRight) / 2, (top + bottom) / 2, (boxRight - back) / 2, (top - bottom) / 2, 0.08);
    Ink(c, body);
    if (size == 2) {
        cairo_rectangle(c.cr(), back + 0.04, bottom + 0.06, boxRight - back - 0.08, 0.07);
        c.Fill(Color::FromRgb(0xffd54f));
    }
    const double hatchL = back + 0.14, hatchR = boxRight - 0.14, hatchT = top - 0.12, hatchB = 0.0;
    cairo_rectangle(c.cr(), hatchL, hatchB, hatchR - hatchL, hatchT - hatchB);
    c.Fill(Color::FromRgb(0x4e342e));
    // The awning over the hatch: stripes of the body's light tone and the grade's stripe colour.
    const int stripes = 6;
    const double w = (hatchR - hatchL + 0.08) / stripes;
    for (int i = 0; i < stripes; ++i) {
        const double x = hatchL - 0.04 + i * w;
        c.Polygon({{x, hatchT + 0.02}, {x + w, hatchT + 0.02}, {x + w, hatchT - 0.1}, {x, hatchT - 0.1}});
        c.Fill(i % 2 ? stripe : Lighter(body, 0.7f));
    }
    // The counter.
    cairo_rectangle(c.cr(), hatchL - 0.03, hatchB - 0.05, hatchR - hatchL + 0.06, 0.06);
    c.Fill(Color::FromRgb(0xd7ccc8));
    // The cab with its window.
    c.Polygon({{boxRight - 0.02, top - 0.1}, {front - 0.22, top - 0.1}, {front, -0.02}, {front, bottom},
               {boxRight - 0.02, bottom}});
    Ink(c, Shade(body, 0.85f));
    c.Polygon({{boxRight + 0.06, top - 0.18}, {front - 0.26, top - 0.18}, {front - 0.1, -0.02},
               {boxRight + 0.06, -0.02}});
    c.Fill(glass);
    // Headlight.
    c.Circle(front - 0.05, bottom + 0.1, 0.04);
    c.Fill(Color::FromRgb(0xfff59d));
    // Stars for the grade within its size.
    const int stars = grade % GradesPerSize + 1;
    for (int i = 0; i < stars; ++i) {
        c.Star(5, 0.055, 0.025, back + 0.14 + i * 0.13, bottom + 0.15);
        c.Fill(Color::FromRgb(0xfff176));
    }
    // The roof sign.
    Sign(c, grade, (back + boxRight) / 2, top + 0.16);
    cairo_rectangle(c.cr(), (back + boxRight) / 2 - 0.02, top, 0.04, 0.05);
    c.Fill(Shade(body, 0.5f));
    // Wheels.
    for (double x : {back + 0.3, front - 0.3}) {
        c.Circle(x, bottom - 0.04, 0.15);
        c.FillKeep(tyre);
        c.Stroke(Shade(tyre, 0.5f), kOutline);
        c.Circle(x, bottom - 0.04, 0.06);
        c.Fill(Color::FromRgb(0xcfd8dc));
    }
}

}  // namespace art
