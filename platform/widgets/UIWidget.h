#pragma once
#include <vector>

#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/render/Color.h"
#include "platform/render/Drawable.h"
#include "platform/render/Tintable.h"
#include "platform/widgets/UIAnchor.h"

namespace platform {

class Collider2D;
class UIPanel;
class UIRoot;

// A rectangle of the interface on its object: a size in interface units around the object's position (the
// pivot says which point of the rectangle the position is: (0, 0) bottom-left, (0.5, 0.5) the centre), a
// colour, a depth inside its panel and anchors that tie its sides to the screen or the parent widget. The
// plain widget draws nothing (a container, a grid's rectangle); sprites and labels derive from it.
class UIWidget : public Component, public Drawable, public Tintable {
public:
    Vector2 size() const { return widgetSize; }
    void SetSize(const Vector2& s) { widgetSize = s; }
    Vector2 pivot() const { return widgetPivot; }
    void SetPivot(const Vector2& p) { widgetPivot = p; }

    Color color() const { return tint; }
    void SetColor(const Color& c) { tint = c; }
    float alpha() const { return tint.a; }
    void SetAlpha(float a) { tint.a = a; }
    Color tintColor() const override { return tint; }
    void SetTintColor(const Color& c) override { tint = c; }

    // Order among the widgets of the same panel (greater draws over lesser and takes touches first).
    int depth() const { return widgetDepth; }
    void SetDepth(int value) { widgetDepth = value; }

    // The sides' ties, applied by the interface root's layout pass each frame (and by ApplyAnchors).
    UIAnchor leftAnchor, rightAnchor, bottomAnchor, topAnchor;
    void SetAnchors(UIAnchorTarget target, float left, float bottom, float right, float top);
    bool anchored() const {
        return leftAnchor.active() || rightAnchor.active() || bottomAnchor.active() || topAnchor.active();
    }
    // Moves and sizes the widget by its anchors now.
    void ApplyAnchors();

    // The rectangle in the object's local units (before its scale).
    Vector2 localMin() const { return {-widgetPivot.x * widgetSize.x, -widgetPivot.y * widgetSize.y}; }
    Vector2 localMax() const { return {(1 - widgetPivot.x) * widgetSize.x, (1 - widgetPivot.y) * widgetSize.y}; }
    // The rectangle's corners in world units.
    void WorldCorners(Vector2& min, Vector2& max) const;
    // True when the world point lies inside the rectangle and inside its panel's clip.
    bool ContainsWorld(const Vector2& world) const;

    // The panel the widget draws with (the nearest one on or above its object), or null.
    UIPanel* panel() const;
    // Looks the panel, the root and the touch box up again (after the object moved under another parent, or
    // got a touch box while shown; the toolkit's own touch components say so themselves).
    void RefreshPanel();
    // The interface root above the widget, or null.
    UIRoot* root() const;

    // Lays out every shown widget under `root`, parents before children: anchors, then touch boxes.
    static void LayoutAll(const UIRoot* root);

    void AppendDrawItems(std::vector<DrawItem>& out) const override;
    RenderGroup drawGroup() const override { return RenderGroup::Interface; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    // Fills in the item's placement, order, colour and clip (the caller sets kind and look).
    DrawItem& AddItem(std::vector<DrawItem>& out) const;
    // The widget's own items; the plain widget has none.
    virtual void Draw(std::vector<DrawItem>&) const {}

private:
    Vector2 widgetSize{100, 100};
    Vector2 widgetPivot{0.5f, 0.5f};
    Color tint;
    int widgetDepth = 0;
    void SyncTouchBox();

    mutable UIPanel* cachedPanel = nullptr;
    mutable UIRoot* cachedRoot = nullptr;
    mutable Collider2D* touchBox = nullptr;
    mutable bool panelKnown = false;
    int treeDepth = 0;
    bool registered = false;
};

}  // namespace platform
