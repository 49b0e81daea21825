#pragma once
#include <numbers>

#include "platform/render/CairoCanvas.h"

namespace art {

// The strokes every glyph is drawn with: bold shapes lit from above with a dark outline, so they read at 48 px.
constexpr double kPi = std::numbers::pi;
constexpr double kOutline = 0.08;

// A line segment added to the current path.
void Line(platform::CairoCanvas& c, double x0, double y0, double x1, double y1);
// Fills the current path lit from above (from v = top to v = bottom) and outlines it in a darker tone.
void Ink(platform::CairoCanvas& c, const platform::Color& fill, double top = 1, double bottom = -1);
// Strokes the current path boldly with an outline.
void InkLine(platform::CairoCanvas& c, const platform::Color& fill, double width);
// A soft white highlight.
void Gloss(platform::CairoCanvas& c, double cx, double cy, double rx, double ry);

}  // namespace art
