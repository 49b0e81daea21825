/*
 * Draws sprite pictures from recipes by stacking shapes. Paint picks the picture size, then
 * branches on the drawing name to the code that calls Layer for the shapes, from back to front.
 * Layer asks an Inside test which samples of a pixel the shape covers, asks a Shade for the
 * colour, and lets Over composite the result. Shapes are closures over normalised coordinates, so
 * the same numbers serve at whatever pixel size, and Scaled and And build new shapes from them.
 * Order matters throughout, as later layers cover earlier ones.
 */
#include "platform/render/SpritePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <vector>

namespace platform {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
// Squared this gives 16 samples a pixel, so edge coverage moves in steps of 1/16; the cost grows
// with the square.
constexpr int kSamples = 4;  // per axis

using Inside = std::function<bool(float, float)>;  // (u, v) in [-1, 1], v up
using Shade = std::function<Color(float, float)>;

Color Scale(const Color& c, float k) {
    return {std::clamp(c.r * k, 0.f, 1.f), std::clamp(c.g * k, 0.f, 1.f), std::clamp(c.b * k, 0.f, 1.f), c.a};
}
Color Mix(const Color& a, const Color& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight-alpha "over" of colour c with the given coverage.
void Over(uint8_t* d, const Color& c, float coverage) {
    const float sa = std::clamp(c.a * coverage, 0.f, 1.f);
    // Leaving here also keeps oa above zero for the division below.
    if (sa <= 0) return;
    const float da = d[3] / 255.f;
    const float oa = sa + da * (1 - sa);
    auto ch = [&](float s, uint8_t dv) {
        // Dividing by oa undoes the alpha weighting: over an empty pixel (da = 0) a
        // half-transparent colour keeps its full channel values and just gets alpha 0.5.
        const float v = (s * sa + dv / 255.f * da * (1 - sa)) / oa;
        return static_cast<uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f));
    };
    d[0] = ch(c.r, d[0]);
    d[1] = ch(c.g, d[1]);
    d[2] = ch(c.b, d[2]);
    d[3] = static_cast<uint8_t>(std::lround(oa * 255.f));
}

// Paints one shape layer: each pixel gets the shade at its centre, weighted by the share of samples inside.
void Layer(Image& img, const Inside& inside, const Shade& shade) {
    const float w = static_cast<float>(img.width), h = static_cast<float>(img.height);
    for (int py = 0; py < img.height; ++py) {
        for (int px = 0; px < img.width; ++px) {
            int hits = 0;
            for (int sy = 0; sy < kSamples; ++sy) {
                for (int sx = 0; sx < kSamples; ++sx) {
                    // In an 8-pixel image the first sample sits at u = 0.125 / 8 * 2 - 1 =
                    // -0.96875. Row 0 is the top of the picture but v points up, hence the flipped
                    // sign in v.
                    const float u = (px + (sx + 0.5f) / kSamples) / w * 2 - 1;
                    const float v = 1 - (py + (sy + 0.5f) / kSamples) / h * 2;
                    if (inside(u, v)) ++hits;
                }
            }
            if (!hits) continue;
            // The centre of an edge pixel can lie just outside the shape, so a shade must cope
            // with such points.
            const float u = (px + 0.5f) / w * 2 - 1;
            const float v = 1 - (py + 0.5f) / h * 2;
            Over(img.At(px, py), shade(u, v), static_cast<float>(hits) / (kSamples * kSamples));
        }
    }
}

void Layer(Image& img, const Inside& inside, const Color& c) {
    Layer(img, inside, [c](float, float) { return c; });
}

// Shapes in (u, v), v up.
Inside Circle(float r, float cx = 0, float cy = 0) {
    return [=](float u, float v) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r; };
}
Inside Ellipse(float cx, float cy, float rx, float ry) {
    return [=](float u, float v) {
        const float x = (u - cx) / rx, y = (v - cy) / ry;
        return x * x + y * y <= 1;
    };
}
Inside RoundRect(float hw, float hh, float r) {
    return [=](float u, float v) {
        // Distance to a rectangle shrunk by r, minus r. With hw = hh = 0.78 and r = 0.22, the
        // corner (0.78, 0.78) gives sqrt(0.22² + 0.22²) - 0.22 = 0.09 and is outside, while (0.78,
        // 0) gives 0, the edge itself.
        const float qx = std::fabs(u) - (hw - r), qy = std::fabs(v) - (hh - r);
        const float ox = std::max(qx, 0.f), oy = std::max(qy, 0.f);
        return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.f) - r <= 0;
    };
}
// Even-odd test against a closed polygon (works for convex and star shapes).
Inside Polygon(std::vector<std::pair<float, float>> pts) {
    return [pts = std::move(pts)](float u, float v) {
        bool in = false;
        for (size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
            const auto [xi, yi] = pts[i];
            const auto [xj, yj] = pts[j];
            // The first test passes only when the edge crosses height v, so yj - yi cannot be zero
            // in the division.
            if ((yi > v) != (yj > v) && u < (xj - xi) * (v - yi) / (yj - yi) + xi) in = !in;
        }
        return in;
    };
}
// sx squeezes the corners sideways and cy shifts them up: n = 4, r = 0.96, startDeg = 90 and sx =
// 0.78 give a diamond reaching 0.96 up and down but 0.75 to the sides.
Inside Regular(int n, float r, float startDeg, float sx = 1, float cy = 0) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < n; ++i) {
        const float a = (startDeg + 360.f * i / n) * kPi / 180.f;
        pts.push_back({r * sx * std::cos(a), cy + r * std::sin(a)});
    }
    return Polygon(std::move(pts));
}
Inside Star(float outer, float inner) {
    std::vector<std::pair<float, float>> pts;
    for (int i = 0; i < 10; ++i) {
        const float a = (90.f + 36.f * i) * kPi / 180.f;
        const float r = i % 2 ? inner : outer;
        pts.push_back({r * std::cos(a), r * std::sin(a) - 0.04f});
    }
    return Polygon(std::move(pts));
}
// Shrinks by dividing the point, so the scaling is about (0, 0); a circle of radius 0.86 at k =
// 0.94 gets 0.81.
Inside Scaled(const Inside& in, float k) {
    return [=](float u, float v) { return in(u / k, v / k); };
}
Inside And(Inside a, Inside b) {
    return [=](float u, float v) { return a(u, v) && b(u, v); };
}

// Each colour has its own outline, so pieces read without telling hues apart.
Inside GemShape(int colorIndex) {
    switch (colorIndex) {
        case 1: return Circle(0.86f);
        case 2: return Star(0.98f, 0.52f);
        case 3: return Regular(6, 0.92f, 90);
        case 4: return RoundRect(0.78f, 0.78f, 0.22f);
        case 5: return Regular(3, 1.0f, 90, 1.05f, -0.14f);
        case 6: return Regular(4, 0.96f, 90, 0.78f);
        default: return Circle(0.8f);
    }
}

void PaintGem(Image& img, const SpriteRecipe& r) {
    const Inside outer = Scaled(GemShape(r.colorIndex), 0.94f);
    const Inside inner = Scaled(GemShape(r.colorIndex), 0.80f);
    const Color fill = r.fill;
    Layer(img, outer, Scale(fill, 0.5f));
    Layer(img, inner, [fill](float, float v) { return Scale(fill, 0.96f + 0.22f * v); });
    // Clipping to the inner shape keeps the highlight off the rim where the shape is narrow.
    Layer(img, And(inner, Ellipse(-0.26f, 0.36f, 0.3f, 0.15f)), Color(1, 1, 1, 0.55f));
}

// An empty or unmatched name draws nothing, so Paint can call this for gems without a check.
void PaintMark(Image& img, const std::string& mark) {
    const Color white(1, 1, 1, 1), edge(0, 0, 0, 0.45f);
    auto bars = [&](bool horizontal) {
        for (float c : {-0.22f, 0.22f}) {
            auto bar = [=](float t) {
                return [=](float u, float v) {
                    // a runs across the bar and b along it, so one test serves both directions.
                    // The edge pass is wider by 0.035 on either side but has the same length.
                    const float a = horizontal ? v : u, b = horizontal ? u : v;
                    return std::fabs(a - c) <= t && std::fabs(b) <= 0.9f;
                };
            };
            Layer(img, bar(0.11f), edge);
            Layer(img, bar(0.075f), white);
        }
    };
    if (mark == "line_x") {
        bars(true);
    } else if (mark == "line_y") {
        bars(false);
    } else if (mark == "cross") {
        auto diag = [](float t) {
            return [=](float u, float v) {
                // The distance from a diagonal is |u - v| / √2, so multiplying t by 1.414 makes it
                // a true half-width; the circle term trims the arms at radius 0.89.
                return (std::fabs(u - v) <= t * 1.414f || std::fabs(u + v) <= t * 1.414f) && u * u + v * v <= 0.8f;
            };
        };
        Layer(img, diag(0.11f), edge);
        Layer(img, diag(0.075f), white);
    } else if (mark == "bomb") {
        Layer(img, Circle(0.54f), white);
        Layer(img, Circle(0.45f), Color::FromRgb(0x202028));
        Layer(img, Circle(0.1f, 0.34f, 0.36f), white);
        Layer(img, Circle(0.12f, -0.15f, 0.15f), Color(1, 1, 1, 0.5f));
    } else if (mark == "butterfly") {
        const Color wing(1, 1, 1, 0.88f);
        for (float s : {-1.f, 1.f}) {
            Layer(img, Ellipse(s * 0.36f, 0.14f, 0.3f, 0.38f), wing);
            Layer(img, Ellipse(s * 0.27f, -0.36f, 0.2f, 0.24f), wing);
        }
        // Comes last to cover the inner ends of the wings, which start 0.06 to 0.07 from the
        // middle line.
        Layer(img, RoundRect(0.07f, 0.42f, 0.06f), Color::FromRgb(0x202028));
    } else if (mark == "dots") {
        for (float x : {-0.36f, 0.f, 0.36f}) Layer(img, Circle(0.11f, x, 0), white);
    }
}

void PaintRainbow(Image& img) {
    Layer(img, Circle(0.96f), Color::FromRgb(0x30303a));
    Layer(img, Circle(0.86f), [](float u, float v) {
        const float a = std::atan2(v, u) + kPi;
        // Adding kPi makes the angle run from 0 to 2π, starting at the left and turning
        // counter-clockwise. Straight up is 1.5π, so 4.5 truncates to 4 and gives PieceColor(5);
        // an angle of exactly 2π would give 6, hence the clamp.
        const int i = std::clamp(static_cast<int>(a / (2 * kPi) * 6), 0, 5);
        return SpritePainter::PieceColor(1 + i);
    });
    Layer(img, Circle(0.34f), Color::white());
    Layer(img, Ellipse(-0.3f, 0.42f, 0.26f, 0.12f), Color(1, 1, 1, 0.5f));
}

// Patterns cover the whole square and PaintTile clips them to the tile face. frac gives the
// position within a repeating cell. An unknown or empty name yields an empty function, which
// PaintTile tests before use.
Inside TexturePattern(const std::string& t) {
    auto frac = [](float x) { return x - std::floor(x); };
    if (t == "dots") {
        return [=](float u, float v) {
            // (u + 1) * 2.5 runs from 0 to 5, so there are five cells a side, with a dot of radius
            // 0.21 cell in the middle of each.
            const float x = frac((u + 1) * 2.5f) - 0.5f, y = frac((v + 1) * 2.5f) - 0.5f;
            return x * x + y * y <= 0.045f;
        };
    }
    if (t == "bars") {
        return [=](float u, float v) {
            return std::fabs(frac((u + 1) * 2.5f) - 0.5f) < 0.09f || std::fabs(std::fabs(v) - 0.72f) < 0.06f;
        };
    }
    if (t == "grid") {
        return [=](float u, float v) {
            return std::fabs(frac((u + v + 2) * 1.5f) - 0.5f) < 0.06f ||
                   std::fabs(frac((u - v + 2) * 1.5f) - 0.5f) < 0.06f;
        };
    }
    if (t == "stripes") return [=](float u, float v) { return frac((u + v + 2) * 2) < 0.35f; };
    if (t == "waves") {
        return [=](float u, float v) { return frac((v - 0.12f * std::sin(u * 6) + 2) * 2) < 0.3f; };
    }
    if (t == "checker") {
        return [](float u, float v) {
            return (static_cast<int>(std::floor((u + 1) * 2)) + static_cast<int>(std::floor((v + 1) * 2))) % 2 == 0;
        };
    }
    if (t == "frost") {
        return [](float u, float v) {
            const float d = std::fabs(u) + std::fabs(v);
            return (d > 0.5f && d < 0.58f) || u + v > 1.1f || (std::fabs(u) < 0.04f && std::fabs(v) < 0.3f) ||
                   (std::fabs(v) < 0.04f && std::fabs(u) < 0.3f);
        };
    }
    // d is a squared radius, so the ring lies between about 0.55 and 0.68.
    if (t == "ring") return [](float u, float v) { const float d = u * u + v * v; return d > 0.3f && d < 0.46f; };
    return nullptr;
}

void PaintTile(Image& img, const SpriteRecipe& r) {
    const Color fill = r.fill.WithAlpha(r.fill.a * r.alpha);
    const Inside body = RoundRect(0.96f, 0.96f, 0.2f);
    Layer(img, body, Scale(fill, 0.82f));
    Layer(img, RoundRect(0.88f, 0.88f, 0.16f), [fill](float, float v) { return Scale(fill, 1.0f + 0.08f * v); });
    if (Inside pattern = TexturePattern(r.texture)) {
        const bool light = r.texture == "waves" || r.texture == "frost" || r.texture == "ring" || r.texture == "dots";
        Layer(img, And(RoundRect(0.88f, 0.88f, 0.16f), pattern),
              light ? Mix(fill, Color(1, 1, 1, fill.a), 0.45f) : Scale(fill, 0.62f));
    }
    const int pips = std::clamp(r.level, 0, 5);
    for (int i = 0; i < pips; ++i) {
        // Centres the row: 3 pips land at -0.24, 0 and 0.24, and 2 pips at -0.12 and 0.12.
        Layer(img, Circle(0.085f, (i - (pips - 1) * 0.5f) * 0.24f, -0.7f), Color(1, 1, 1, 0.9f));
    }
}

void PaintPanel(Image& img, const Color& fill, bool button) {
    // The rounded corners must fit in the border, or stretching would distort them. A side of 64
    // gives 20, and the inner face's corner ends (1 - 0.88 + 0.48) / 2 * 64 = 19.2 pixels in;
    // check this when changing a radius.
    img.sliceBorder = img.width * 5 / 16;
    Layer(img, RoundRect(0.98f, 0.98f, 0.56f), Scale(fill, button ? 0.5f : 0.6f));
    Layer(img, RoundRect(0.88f, 0.88f, 0.48f), [=](float, float v) {
        return button ? Scale(fill, v > 0 ? 1.15f : 0.95f) : Scale(fill, 1.0f + 0.06f * v);
    });
}

void PaintPlaceholder(Image& img) {
    Layer(img, RoundRect(0.96f, 0.96f, 0.1f), Color::FromRgb(0x707070));
    Layer(img, [](float u, float v) { return (std::fabs(u - v) < 0.1f || std::fabs(u + v) < 0.1f) && std::fabs(u) < 0.8f; },
          Color::FromRgb(0xff00ff));
}

}  // namespace

Color SpritePainter::PieceColor(int index) {
    static const Color colors[] = {Color::FromRgb(0x9e9e9e), Color::FromRgb(0xe53935), Color::FromRgb(0xfdd835),
                                   Color::FromRgb(0x43a047), Color::FromRgb(0x1e88e5), Color::FromRgb(0x8e24aa),
                                   Color::FromRgb(0xfb8c00)};
    return colors[index >= 1 && index <= 6 ? index : 0];
}

Image SpritePainter::Paint(const SpriteRecipe& r) {
    const bool widget = r.drawing == "panel" || r.drawing == "button";
    // The default 96 pixels gives a panel a side of 64; zero or negative requests still get 8.
    const int side = std::clamp(widget ? r.pixels * 2 / 3 : r.pixels, 8, 512);
    Image img(side, side);
    // PaintTile works this out from the recipe itself, so it takes r and not this product.
    const Color fill = r.fill.WithAlpha(r.fill.a * r.alpha);
    const std::string& d = r.drawing;
    if (d == "gem") {
        PaintGem(img, r);
        PaintMark(img, r.mark);
    } else if (d == "rainbow") {
        PaintRainbow(img);
    } else if (d == "tile") {
        PaintTile(img, r);
    } else if (d == "panel" || d == "button") {
        PaintPanel(img, fill, d == "button");
    } else if (d == "square") {
        Layer(img, [](float, float) { return true; }, fill);
    } else if (d == "circle") {
        Layer(img, Circle(0.98f), fill);
    } else if (d == "ring") {
        // q is squared: the ring runs from radius 0.71 to 0.98.
        Layer(img, [](float u, float v) { const float q = u * u + v * v; return q <= 0.96f && q >= 0.5f; }, fill);
    } else if (d == "glow") {
        Layer(img, Circle(1.f), [fill](float u, float v) {
            const float k = std::max(0.f, 1 - std::sqrt(u * u + v * v));
            // Squaring k makes the glow drop off quickly: halfway out, k = 0.5 leaves a quarter of
            // the alpha.
            return fill.WithAlpha(fill.a * k * k);
        });
    } else if (d == "beam") {
        Layer(img, [](float, float v) { return std::fabs(v) <= 0.5f; }, [fill](float u, float v) {
            // Fades linearly towards the long edges and over the last quarter at either end. At u
            // = 0, v = 0.125 the alpha factor is 0.75, and the white share below is 0.5.
            const float k = (1 - 2 * std::fabs(v)) * std::min(1.f, (1 - std::fabs(u)) * 4);
            return Mix(fill, Color(1, 1, 1, fill.a), std::max(0.f, 1 - 4 * std::fabs(v))).WithAlpha(fill.a * k);
        });
    } else if (d == "arrow") {
        Layer(img, Polygon({{0, 0.9f}, {0.7f, 0.1f}, {0.25f, 0.1f}, {0.25f, -0.85f}, {-0.25f, -0.85f},
                            {-0.25f, 0.1f}, {-0.7f, 0.1f}}),
              fill);
    } else if (d == "star") {
        Layer(img, Star(0.98f, 0.45f), fill);
    } else {
        PaintPlaceholder(img);
    }
    // Gems had their mark drawn above; a second pass would double its translucent parts.
    if (!r.mark.empty() && d != "gem") PaintMark(img, r.mark);
    return img;
}

}  // namespace platform
