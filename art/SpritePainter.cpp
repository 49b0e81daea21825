/*
 * Turns a sprite recipe into an image. Paint makes a square canvas, picks a painter by the
 * recipe's drawing word, lays a mark on top unless the drawing dealt with it, and converts the
 * canvas to an image. Plain shapes are drawn here, and a word that nothing matches gives the
 * placeholder. Drawing happens in coordinates from -1 to 1 on both axes with y pointing up, so the
 * painters don't depend on the pixel size.
 */
#include "art/SpritePainter.h"

#include <algorithm>
#include <cmath>

#include "art/AdvertPainter.h"
#include "art/IconPainter.h"
#include "art/LayerPainter.h"
#include "art/MapPainter.h"
#include "art/PiecePainter.h"
#include "art/TruckPainter.h"
#include "art/WidgetPainter.h"
#include "platform/render/CairoCanvas.h"
#include "platform/render/Placeholder.h"

using namespace platform;

namespace art {
namespace {

// The plain shapes, tinted by whoever draws them; false for a kind that is not one.
bool PlainShape(CairoCanvas& c, const std::string& d, const Color& fill) {
    cairo_t* cr = c.cr();
    if (d == "square") {
        cairo_rectangle(cr, -1, -1, 2, 2);
        c.Fill(fill);
    } else if (d == "circle") {
        c.Circle(0, 0, 0.98);
        c.Fill(fill);
    } else if (d == "ring") {
        c.Circle(0, 0, 0.84);
        c.Stroke(fill, 0.26);
    } else if (d == "glow") {
        c.Circle(0, 0, 1);
        cairo_pattern_t* p = cairo_pattern_create_radial(0, 0, 0, 0, 0, 1);
        for (int i = 0; i <= 8; ++i) {
            // Opacity falls with the square of the distance left to the rim: halfway out, t = 0.5
            // gives k = 0.25, and the rim gets 0. Cairo blends linearly between stops, so nine of
            // them approximate the curve.
            const double t = i / 8.0, k = (1 - t) * (1 - t);
            cairo_pattern_add_color_stop_rgba(p, t, fill.r, fill.g, fill.b, fill.a * k);
        }
        cairo_set_source(cr, p);
        cairo_fill(cr);
        // The context holds its own reference to the source pattern, so ours can be dropped here.
        cairo_pattern_destroy(p);
    } else if (d == "beam") {
        // A bright core fading to the sides and the ends.
        cairo_rectangle(cr, -1, -0.5, 2, 1);
        cairo_pattern_t* p = cairo_pattern_create_linear(0, -0.5, 0, 0.5);
        cairo_pattern_add_color_stop_rgba(p, 0, fill.r, fill.g, fill.b, 0);
        // Offsets run over the beam's height of 1, so 0.38 and 0.62 lie 0.12 below and above the
        // white centre line.
        cairo_pattern_add_color_stop_rgba(p, 0.38, fill.r, fill.g, fill.b, fill.a * 0.8);
        cairo_pattern_add_color_stop_rgba(p, 0.5, 1, 1, 1, fill.a);
        cairo_pattern_add_color_stop_rgba(p, 0.62, fill.r, fill.g, fill.b, fill.a * 0.8);
        cairo_pattern_add_color_stop_rgba(p, 1, fill.r, fill.g, fill.b, 0);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
        // DEST_IN keeps what is already drawn, multiplied by the new source's alpha. The second
        // gradient therefore only fades the ends: full strength from x = -0.7 to 0.7, down to
        // nothing at -1 and 1.
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
        cairo_rectangle(cr, -1, -1, 2, 2);
        cairo_pattern_t* ends = cairo_pattern_create_linear(-1, 0, 1, 0);
        cairo_pattern_add_color_stop_rgba(ends, 0, 0, 0, 0, 0);
        cairo_pattern_add_color_stop_rgba(ends, 0.15, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(ends, 0.85, 0, 0, 0, 1);
        cairo_pattern_add_color_stop_rgba(ends, 1, 0, 0, 0, 0);
        cairo_set_source(cr, ends);
        cairo_fill(cr);
        cairo_pattern_destroy(ends);
        // Without this reset, a mark drawn later by Paint would mask the beam instead of being
        // painted over it.
        cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    } else if (d == "arrow") {
        c.Polygon({{0, 0.9}, {0.72, 0.12}, {0.26, 0.12}, {0.26, -0.86}, {-0.26, -0.86}, {-0.26, 0.12}, {-0.72, 0.12}});
        c.FillKeep(fill);
        c.Stroke(Shade(fill, 0.55f), 0.07);
    } else if (d == "star") {
        c.Star(5, 0.98, 0.46, 0, -0.04);
        c.FillKeep(fill);
        c.Stroke(Shade(fill, 0.6f), 0.06);
    } else {
        // Nothing has been drawn at this point, so Paint can put the placeholder on a clean
        // canvas.
        return false;
    }
    return true;
}

}  // namespace

Color SpritePainter::PieceColor(int index) {
    static const Color colors[] = {Color::FromRgb(0x9e9e9e), Color::FromRgb(0xe53935), Color::FromRgb(0xfdd835),
                                   Color::FromRgb(0x43a047), Color::FromRgb(0x1e88e5), Color::FromRgb(0x8e24aa),
                                   Color::FromRgb(0xfb8c00)};
    // An index outside 1..6, such as -1 or 7, reads entry 0, so the table is never overrun.
    return colors[index >= 1 && index <= 6 ? index : 0];
}

// This list is kept by hand. A new kind needs an entry here as well as a branch in Paint or
// PlainShape.
std::vector<std::string> SpritePainter::Drawings() {
    return {"gem", "rainbow", "spiral", "timebomb", "tile", "cage", "belt", "panel", "button",
            "roundbutton", "ribbon", "icon", "flag", "backdrop", "poster", "logo", "ground", "tree", "scenery",
            "node", "foodtruck", "square", "circle", "ring", "glow", "beam", "arrow", "star"};
}

Image SpritePainter::Paint(const SpriteRecipe& r) {
    // Sizes outside the range are pulled in, not refused: 0 becomes 8 and 4096 becomes 512.
    const int side = std::clamp(r.pixels, 8, 512);
    CairoCanvas c(side);
    // Used for painters that take a plain colour. Those that take the recipe get it unchanged;
    // WidgetPainter::Panel, for one, multiplies in r.alpha itself, and would apply it twice if
    // handed this colour.
    const Color fill = r.fill.WithAlpha(r.fill.a * r.alpha);
    const std::string& d = r.drawing;
    bool sliced = false;
    bool marked = false;  // the drawing placed the mark itself
    if (d == "gem") {
        PiecePainter::Gem(c, r);
    } else if (d == "rainbow") {
        PiecePainter::Rainbow(c);
    } else if (d == "spiral") {
        PiecePainter::Spiral(c, fill);
    } else if (d == "timebomb") {
        PiecePainter::TimeBomb(c, fill);
    } else if (d == "tile") {
        LayerPainter::Tile(c, r);
    } else if (d == "cage") {
        LayerPainter::Cage(c, r);
    } else if (d == "belt") {
        LayerPainter::Belt(c, r);
        // Keeps the belt's mark, such as corner, from being drawn again as a piece mark below.
        marked = true;
    } else if (d == "panel") {
        WidgetPainter::Panel(c, r);
        sliced = true;
    } else if (d == "button") {
        WidgetPainter::Button(c, r);
        sliced = true;
    } else if (d == "ribbon") {
        WidgetPainter::Ribbon(c, r);
        sliced = true;
    } else if (d == "roundbutton") {
        WidgetPainter::RoundButton(c, r);
        marked = true;
    } else if (d == "icon") {
        // The mark names the glyph here, so an unknown or missing glyph gives the placeholder.
        if (!IconPainter::Draw(c, r.mark, fill)) Placeholder::Draw(c);
        marked = true;
    } else if (d == "flag") {
        WidgetPainter::Flag(c, r.level);
    } else if (d == "poster") {
        AdvertPainter::Poster(c, r);
        marked = true;
    } else if (d == "backdrop") {
        WidgetPainter::Backdrop(c, r.level);
    } else if (d == "logo") {
        WidgetPainter::Logo(c, r);
        marked = true;
    } else if (d == "ground") {
        MapPainter::Ground(c, r.level);
    } else if (d == "tree") {
        MapPainter::Tree(c, r.level);
    } else if (d == "scenery") {
        if (!MapPainter::Scenery(c, r.mark)) Placeholder::Draw(c);
        marked = true;
    } else if (d == "node") {
        MapPainter::Node(c, r.mark);
        marked = true;
    } else if (d == "foodtruck") {
        TruckPainter::Draw(c, r.level);
    } else if (!PlainShape(c, d, fill)) {
        Placeholder::Draw(c);
    }
    // Reached by gems and tiles, but also by plain shapes: a circle with mark=dots gets its dots
    // here.
    if (!marked && !r.mark.empty()) PiecePainter::Mark(c, r.mark);
    Image img = c.ToImage();
    // Taken from the clamped side, not r.pixels, so the border fits the image really made; the
    // fraction is cut off.
    if (sliced) img.sliceBorder = static_cast<int>(side * WidgetPainter::kSliceBorder);
    return img;
}

}  // namespace art
