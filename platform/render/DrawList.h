#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/render/Color.h"
#include "platform/render/TextRenderer.h"

namespace platform {

// One thing to draw, in world units of its camera pass.
struct DrawItem {
    enum class Kind { Sprite, Text };
    Kind kind = Kind::Sprite;
    std::string name;      // sprite book name, or the text
    Vector2 center;        // world position (the text's anchor)
    Vector2 size;          // sprite: world size after scale, negative on a flipped axis; text: scale x/y
    float rotation = 0;    // degrees, counter-clockwise
    Color color;
    float fontSize = 0;    // text line height in world units (after scale)
    TextAlign align = TextAlign::Center;
    int sortingLayer = 0;
    int sortingOrder = 0;
    float z = 0;
    int sceneIndex = 0;    // position in the scene walk (ties)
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
