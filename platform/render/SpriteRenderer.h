#pragma once
#include <string>

#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Tintable.h"
#include "platform/render/RenderGroup.h"

namespace platform {

// Draws one sprite of the sprite book, centred on its object, while the component is shown (object active
// in the scene and the component enabled). The object's world position, rotation and scale place it; an
// empty sprite name draws nothing.
class SpriteRenderer : public Component, public Tintable {
public:
    Color tintColor() const override { return tint; }
    void SetTintColor(const Color& c) override { tint = c; }

    // The sprite book name ("" draws nothing).
    const std::string& sprite() const { return spriteName; }
    void SetSprite(std::string name) { spriteName = std::move(name); }

    // Tint multiplied into the sprite's pixels; alpha is the colour's alpha.
    Color color() const { return tint; }
    void SetColor(const Color& c) { tint = c; }
    float alpha() const { return tint.a; }
    void SetAlpha(float a) { tint.a = a; }

    // Size in world units before the object's scale (default one cell, 0.72 × 0.72).
    Vector2 size() const { return drawSize; }
    void SetSize(const Vector2& s) { drawSize = s; }

    // Draw order within a camera: lower layer first, then lower order, then farther z (greater) first,
    // then scene order.
    int sortingLayer() const { return layer; }
    void SetSortingLayer(int value) { layer = value; }
    int sortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }

    bool flipX() const { return flipH; }
    void SetFlipX(bool value) { flipH = value; }
    bool flipY() const { return flipV; }
    void SetFlipY(bool value) { flipV = value; }

    // The camera group this sprite belongs to (cameras cull by group).
    RenderGroup group() const { return renderGroup; }
    void SetGroup(RenderGroup g) { renderGroup = g; }

private:
    std::string spriteName;
    Color tint;
    Vector2 drawSize{0.72f, 0.72f};
    int layer = 0;
    int order = 0;
    bool flipH = false;
    bool flipV = false;
    RenderGroup renderGroup = RenderGroup::Board;
};

}  // namespace platform
