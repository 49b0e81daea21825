#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/TextRenderer.h"

namespace platform {

// How much of a sprite is shown: the whole picture, or a part growing horizontally (from the left), vertically
// (from the bottom) or radially (clockwise from the top), `fillAmount` in [0, 1]; `fillInvert` grows from the
// other side (right, top, counter-clockwise).
enum class FillMethod { None, Horizontal, Vertical, Radial360 };

// Triangles in world units of the pass; colours per vertex (times the item's colour; none: white); `texture` is a
// sprite-book name sampled by `uvs`, (0, 0) the picture's bottom left and (1, 1) its top right (empty: plain
// colours). `indices` name three vertices a triangle (empty: the vertices in threes). Owned by the component
// that draws it; valid until the frame is drawn.
struct MeshData {
    std::vector<Vector2> positions;
    std::vector<Color> colors;
    std::vector<Vector2> uvs;
    std::vector<int> indices;
    std::string texture;
};

// One thing to draw, in world units of its camera pass.
struct DrawItem {
    enum class Kind { Sprite, Text, Rect, Mesh };
    Kind kind = Kind::Sprite;
    std::string name;      // sprite book name, or the text
    Vector2 center;        // world position (the text's anchor)
    Vector2 size;          // sprite and rect: world size after scale, negative on a flipped axis; text: scale x/y
    float rotation = 0;    // degrees, counter-clockwise
    Color color;
    float fontSize = 0;    // text line height in world units (after scale)
    TextAlign align = TextAlign::Center;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float z = 0;
    int sceneIndex = 0;    // position in the scene walk (ties)

    // Sprites: nine-slice (the picture's border keeps its size; `sliceBorder` < 0 uses the picture's own,
    // 0 stretches the whole picture, > 0 is a border in the picture's pixels; a sprite drawn smaller than its
    // picture shrinks the border in proportion), fill and grey-scale.
    int sliceBorder = -1;
    FillMethod fill = FillMethod::None;
    float fillAmount = 1;
    bool fillInvert = false;
    bool gray = false;

    // Text: wrap at this width in world units (0: only at '\n'), an outline of `outlineWidth` screen pixels,
    // and a font by name ("" the default sans, with CJK text in the CJK font; "bold", "display_hangul",
    // "display_latin").
    float wrapWidth = 0;
    Color outlineColor = Color::black();
    float outlineWidth = 0;
    std::string font;

    // Clipping to a world rectangle of the pass (scroll views); nothing outside it is drawn.
    bool clipped = false;
    Vector2 clipMin, clipMax;

    // Mesh: the triangles to draw (kind Mesh).
    const MeshData* mesh = nullptr;
};

// One camera's view: what it shows, in drawing order.
struct DrawPass {
    Vector2 center;         // camera world x/y
    float orthographicSize = 5;
    bool clears = false;
    Color background;
    std::vector<DrawItem> items;
};

// A backend-neutral frame: the passes of the shown cameras in ascending depth, for a screen of width × height.
struct DrawList {
    int width = 0;
    int height = 0;
    std::vector<DrawPass> passes;

    // World units per pixel of a pass, and the mapping of a world point to screen pixels (top-left origin).
    float UnitsPerPixel(const DrawPass& p) const { return height > 0 ? 2.f * p.orthographicSize / height : 0.f; }
    Vector2 ToScreen(const DrawPass& p, const Vector2& world) const {
        const float upp = UnitsPerPixel(p);
        return {width * 0.5f + (world.x - p.center.x) / upp, height * 0.5f - (world.y - p.center.y) / upp};
    }
};

}  // namespace platform
