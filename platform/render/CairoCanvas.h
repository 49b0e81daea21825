#pragma once
#include <cairo.h>

#include <utility>
#include <vector>

#include "platform/render/Color.h"
#include "platform/render/Image.h"

namespace platform {

// A square cairo drawing surface for one sprite picture. Drawing happens in unit coordinates: u and v run
// from -1 to 1 across the picture, v up. The helpers build paths and fill or stroke them anti-aliased.
class CairoCanvas {
public:
    explicit CairoCanvas(int side);
    ~CairoCanvas();
    CairoCanvas(const CairoCanvas&) = delete;
    CairoCanvas& operator=(const CairoCanvas&) = delete;

    cairo_t* cr() const { return ctx; }
    int side() const { return size; }
    // The picture with straight alpha.
    Image ToImage() const;

    // Paths (each starts a new sub-path; several can be combined before one fill).
    void Circle(double cx, double cy, double r);
    void Ellipse(double cx, double cy, double rx, double ry);
    void RoundRect(double cx, double cy, double hw, double hh, double r);
    void Polygon(const std::vector<std::pair<double, double>>& pts);
    // A regular polygon of n corners, the first at startDeg; sx stretches it horizontally.
    void Regular(int n, double r, double startDeg, double cx = 0, double cy = 0, double sx = 1);
    // A star of n points, the first pointing up.
    void Star(int n, double outer, double inner, double cx = 0, double cy = 0);

    // Painting the current path; the Keep forms leave the path for another fill or stroke.
    void Fill(const Color& c);
    void FillKeep(const Color& c);
    // A top-to-bottom gradient between v = top and v = bottom.
    void FillVertical(const Color& top, const Color& bottom, double vTop = 1, double vBottom = -1, bool keep = false);
    // A radial gradient from the centre colour at (cx, cy) to the edge colour at radius r.
    void FillRadial(const Color& centre, const Color& edge, double cx, double cy, double r, bool keep = false);
    void Stroke(const Color& c, double width);
    void StrokeKeep(const Color& c, double width);
    // Everything until Restore is clipped to the current path.
    void ClipToPath();
    void Save();
    void Restore();

private:
    cairo_surface_t* surface = nullptr;
    cairo_t* ctx = nullptr;
    int size = 0;
};

// Colour helpers of the painters.
Color Shade(const Color& c, float k);           // channels times k (clamped)
Color Mix(const Color& a, const Color& b, float t);
Color Lighter(const Color& c, float t);         // toward white by t
Color Darker(const Color& c, float t);          // toward black by t

}  // namespace platform
