#pragma once
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/render/RenderGroup.h"

namespace platform {

// A pointer target: a box or circle in world units around its object (offset, then the object's world
// position, rotation and scale). Shown colliders are picked by the cameras whose mask holds their group.
// Of several under the pointer the topmost wins: higher camera depth, then higher sorting layer and order
// (of the object's SpriteRenderer when it has one, else the collider's own), then nearer z (smaller),
// then later in scene order.
class Collider2D : public Component {
public:
    enum class Shape { Box, Circle };

    Shape shape() const { return kind; }
    // A box of size w × h (default one cell, 0.72 × 0.72).
    void SetBox(const Vector2& size) { kind = Shape::Box; box = size; }
    // A circle of the given radius.
    void SetCircle(float radius) { kind = Shape::Circle; circleRadius = radius; }
    Vector2 boxSize() const { return box; }
    float radius() const { return circleRadius; }

    Vector2 offset() const { return centerOffset; }
    void SetOffset(const Vector2& o) { centerOffset = o; }

    RenderGroup group() const { return renderGroup; }
    void SetGroup(RenderGroup g) { renderGroup = g; }
    // Used for picking when the object has no SpriteRenderer.
    int sortingLayer() const { return layer; }
    void SetSortingLayer(int value) { layer = value; }
    int sortingOrder() const { return order; }
    void SetSortingOrder(int value) { order = value; }

    // True when the world point lies inside the shape.
    bool OverlapPoint(const Vector2& world) const;

private:
    Shape kind = Shape::Box;
    Vector2 box{0.72f, 0.72f};
    float circleRadius = 0.36f;
    Vector2 centerOffset;
    RenderGroup renderGroup = RenderGroup::Board;
    int layer = 0;
    int order = 0;
};

}  // namespace platform
