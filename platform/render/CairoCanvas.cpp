/*
 * Draws vector shapes with cairo on a square bitmap and converts the result to an Image. The shape
 * methods only add to the current path; a fill, stroke or clip then uses that path, and the Keep
 * variants leave it in place for another pass. Coordinates run from -1 to 1 with the origin in the
 * centre and y pointing up, whatever the pixel size.
 */
#include "platform/render/CairoCanvas.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {
namespace {

constexpr double kPi = std::numbers::pi;

void Source(cairo_t* cr, const Color& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void Stop(cairo_pattern_t* p, double at, const Color& c) { cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a); }

}  // namespace

CairoCanvas::CairoCanvas(int side) : size(side) {
    surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, side, side);
    ctx = cairo_create(surface);
    cairo_set_antialias(ctx, CAIRO_ANTIALIAS_BEST);
    cairo_translate(ctx, side * 0.5, side * 0.5);
    // The negative factor turns cairo's downward y axis around. On a side of 200, the point (0.5,
    // 0.5) lands on pixel position (150, 50).
    cairo_scale(ctx, side * 0.5, -side * 0.5);
    cairo_set_line_join(ctx, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(ctx, CAIRO_LINE_CAP_ROUND);
}

CairoCanvas::~CairoCanvas() {
    cairo_destroy(ctx);
    cairo_surface_destroy(surface);
}

Image CairoCanvas::ToImage() const {
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surface);
    Image img(size, size);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < size; ++y) {
        // Rows are found by the stride, which cairo chooses and which may exceed the width in
        // bytes.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < size; ++x) {
            const uint32_t p = row[x];  // premultiplied ARGB in native order
            const uint32_t a = p >> 24;
            uint8_t* d = img.At(x, y);
            // Divides the alpha back out, rounded to nearest: a stored 64 at alpha 128 becomes
            // 128. Alpha 0 gives 0 instead of dividing by zero.
            auto un = [a](uint32_t v) { return static_cast<uint8_t>(a ? std::min<uint32_t>(255, (v * 255 + a / 2) / a) : 0); };
            d[0] = un((p >> 16) & 0xff);
            d[1] = un((p >> 8) & 0xff);
            d[2] = un(p & 0xff);
            d[3] = static_cast<uint8_t>(a);
        }
    }
    return img;
}

void CairoCanvas::Circle(double cx, double cy, double r) {
    // Without a new sub-path, cairo would draw a line from the current point to the start of the
    // arc.
    cairo_new_sub_path(ctx);
    cairo_arc(ctx, cx, cy, r, 0, 2 * kPi);
    cairo_close_path(ctx);
}

void CairoCanvas::Ellipse(double cx, double cy, double rx, double ry) {
    // The scaling applies only while the path is built. Restoring before any stroke keeps the line
    // width even all round; cairo_restore does not drop the path.
    cairo_save(ctx);
    cairo_translate(ctx, cx, cy);
    cairo_scale(ctx, rx, ry);
    cairo_new_sub_path(ctx);
    cairo_arc(ctx, 0, 0, 1, 0, 2 * kPi);
    cairo_close_path(ctx);
    cairo_restore(ctx);
}

void CairoCanvas::RoundRect(double cx, double cy, double hw, double hh, double r) {
    // A radius above half the shorter side would make the corners overlap.
    r = std::min({r, hw, hh});
    const double l = cx - hw, rt = cx + hw, b = cy - hh, t = cy + hh;
    cairo_new_sub_path(ctx);
    // Four quarter arcs, counterclockwise from the right side; cairo adds the straight edges
    // between them by itself.
    cairo_arc(ctx, rt - r, t - r, r, 0, kPi / 2);
    cairo_arc(ctx, l + r, t - r, r, kPi / 2, kPi);
    cairo_arc(ctx, l + r, b + r, r, kPi, 1.5 * kPi);
    cairo_arc(ctx, rt - r, b + r, r, 1.5 * kPi, 2 * kPi);
    cairo_close_path(ctx);
}

void CairoCanvas::Polygon(const std::vector<std::pair<double, double>>& pts) {
    if (pts.empty()) return;
    cairo_new_sub_path(ctx);
    cairo_move_to(ctx, pts[0].first, pts[0].second);
    for (size_t i = 1; i < pts.size(); ++i) cairo_line_to(ctx, pts[i].first, pts[i].second);
    cairo_close_path(ctx);
}

void CairoCanvas::Regular(int n, double r, double startDeg, double cx, double cy, double sx) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < n; ++i) {
        // Corners are spread evenly from startDeg: with n = 4 and startDeg = 45 they lie at 45,
        // 135, 225 and 315 degrees. sx stretches only the x direction.
        const double a = (startDeg + 360.0 * i / n) * kPi / 180;
        pts.push_back({cx + r * sx * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(pts);
}

void CairoCanvas::Star(int n, double outer, double inner, double cx, double cy) {
    std::vector<std::pair<double, double>> pts;
    for (int i = 0; i < 2 * n; ++i) {
        // Outer and inner points alternate from the top, 180 / n degrees apart: for n = 5, an
        // outer point at 90, an inner one at 126, the next outer one at 162.
        const double a = (90 + 180.0 * i / n) * kPi / 180;
        const double r = i % 2 ? inner : outer;
        pts.push_back({cx + r * std::cos(a), cy + r * std::sin(a)});
    }
    Polygon(pts);
}

void CairoCanvas::Fill(const Color& c) {
    Source(ctx, c);
    // Filling uses up the path, so an outline of the same shape needs FillKeep first.
    cairo_fill(ctx);
}

void CairoCanvas::FillKeep(const Color& c) {
    Source(ctx, c);
    cairo_fill_preserve(ctx);
}

void CairoCanvas::FillVertical(const Color& top, const Color& bottom, double vTop, double vBottom, bool keep) {
    // The gradient runs in canvas units, from vTop to vBottom; past either end cairo continues the
    // end colour.
    cairo_pattern_t* p = cairo_pattern_create_linear(0, vTop, 0, vBottom);
    Stop(p, 0, top);
    Stop(p, 1, bottom);
    cairo_set_source(ctx, p);
    keep ? cairo_fill_preserve(ctx) : cairo_fill(ctx);
    // The context holds its own reference to the pattern, so ours can be released here.
    cairo_pattern_destroy(p);
}

void CairoCanvas::FillRadial(const Color& centre, const Color& edge, double cx, double cy, double r, bool keep) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    Stop(p, 0, centre);
    Stop(p, 1, edge);
    cairo_set_source(ctx, p);
    keep ? cairo_fill_preserve(ctx) : cairo_fill(ctx);
    cairo_pattern_destroy(p);
}

void CairoCanvas::Stroke(const Color& c, double width) {
    Source(ctx, c);
    // The width is in canvas units too: 0.1 on a side of 200 is 10 pixels.
    cairo_set_line_width(ctx, width);
    cairo_stroke(ctx);
}

void CairoCanvas::StrokeKeep(const Color& c, double width) {
    Source(ctx, c);
    cairo_set_line_width(ctx, width);
    cairo_stroke_preserve(ctx);
}

// A clip can only shrink the area further; to widen it again, call Save before and Restore after.
void CairoCanvas::ClipToPath() { cairo_clip(ctx); }
void CairoCanvas::Save() { cairo_save(ctx); }
void CairoCanvas::Restore() { cairo_restore(ctx); }

// Factors above 1 brighten, and the clamp keeps each channel in range; alpha stays as it is.
Color Shade(const Color& c, float k) {
    return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f), std::clamp(c.b * k, 0.f, 1.f), c.a};
}
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}
// The white takes its alpha from c, so mixing changes the colour but not the opacity.
Color Lighter(const Color& c, float t) { return Mix(c, Color(1, 1, 1, c.a), t); }
Color Darker(const Color& c, float t) { return Mix(c, Color(0, 0, 0, c.a), t); }

}  // namespace platform
