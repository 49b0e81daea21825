/*
 * Paints a fixed tile in unit coordinates on a cairo canvas and can return it as an image.
 */
#include "platform/render/Placeholder.h"

#include <algorithm>

namespace platform {

void Placeholder::Draw(CairoCanvas& c) {
    c.RoundRect(0, 0, 0.96, 0.96, 0.1);
    c.Fill(Color::FromRgb(0x707070));
    cairo_move_to(c.cr(), -0.7, -0.7);
    cairo_line_to(c.cr(), 0.7, 0.7);
    cairo_move_to(c.cr(), -0.7, 0.7);
    cairo_line_to(c.cr(), 0.7, -0.7);
    c.Stroke(Color::FromRgb(0xff00ff), 0.2);
}

Image Placeholder::Picture(int side) {
    // A side of 0 becomes 8 and one of 2000 becomes 512.
    CairoCanvas c(std::clamp(side, 8, 512));
    Draw(c);
    return c.ToImage();
}

}  // namespace platform
