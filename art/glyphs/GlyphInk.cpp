#include "art/glyphs/GlyphInk.h"

using namespace platform;

namespace art {

void Line(CairoCanvas& c, double x0, double y0, double x1, double y1) {
    cairo_move_to(c.cr(), x0, y0);
    cairo_line_to(c.cr(), x1, y1);
}

// Fills the current path lit from above and outlines it in a darker tone of the same colour.
void Ink(CairoCanvas& c, const Color& fill, double top, double bottom) {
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

}  // namespace art
