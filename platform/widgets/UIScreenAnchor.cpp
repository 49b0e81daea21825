/*
 * Keeps a list of the enabled anchors and moves each to its screen point when its root lays out.
 * OnEnable looks up the root and tree depth and joins the list, and OnDisable leaves it. ApplyAll
 * visits outer anchors before inner ones, sorting only after an anchor was added.
 */
#include "platform/widgets/UIScreenAnchor.h"

#include <algorithm>
#include <vector>

#include "platform/object/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/widgets/UIRoot.h"

namespace platform {
namespace {

struct Registry {
    std::vector<UIScreenAnchor*> anchors;
    bool unsorted = false;
};
Registry& Shown() {
    static Registry r;
    return r;
}

// The side's point as a share of the screen from its bottom-left corner.
Vector2 Share(UIScreenAnchor::Side s) {
    using S = UIScreenAnchor::Side;
    switch (s) {
        case S::BottomLeft: return {0, 0};
        case S::Left: return {0, 0.5f};
        case S::TopLeft: return {0, 1};
        case S::Top: return {0.5f, 1};
        case S::TopRight: return {1, 1};
        case S::Right: return {1, 0.5f};
        case S::BottomRight: return {1, 0};
        case S::Bottom: return {0.5f, 0};
        case S::Center: break;
    }
    return {0.5f, 0.5f};
}

}  // namespace

void UIScreenAnchor::OnEnable() {
    // Root and depth are read only here, so a change of parent counts from the next OnEnable.
    root = UIRoot::Find(gameObject());
    treeDepth = 0;
    for (const Transform* t = transform()->parent(); t; t = t->parent()) ++treeDepth;
    Shown().anchors.push_back(this);
    Shown().unsorted = true;
    registered = true;
}

void UIScreenAnchor::OnDisable() {
    // The flag guarantees that the find below succeeds; erasing at end() would be undefined.
    if (!registered) return;
    auto& v = Shown().anchors;
    v.erase(std::find(v.begin(), v.end(), this));
    registered = false;
}

void UIScreenAnchor::Apply() {
    if (!root) return;
    Vector2 min, max;
    root->WorldRect(false, min, max);
    const Vector2 size = max - min;
    // Top with a relative offset of (0, -0.1) gives the share (0.5, 0.9).
    const Vector2 share = Share(side) + relativeOffset;
    // World units per screen pixel: a height of 2 over 1000 pixels makes a 50 pixel offset 0.1. It
    // serves x as well, since the rectangle has the screen's proportions.
    const float perPixel = Screen::height() > 0 ? size.y / Screen::height() : 0;
    const Vector3 p = transform()->position();
    transform()->SetPosition({min.x + size.x * share.x + pixelOffset.x * perPixel,
                              min.y + size.y * share.y + pixelOffset.y * perPixel, p.z});
}

void UIScreenAnchor::ApplyAll(const UIRoot* root) {
    Registry& r = Shown();
    if (r.unsorted) {
        // Moving an outer anchor carries the objects below it, so an inner anchor placed earlier
        // would be dragged off its point. Removal keeps the order and needs no new sort.
        std::stable_sort(r.anchors.begin(), r.anchors.end(),
                         [](const UIScreenAnchor* a, const UIScreenAnchor* b) { return a->treeDepth < b->treeDepth; });
        r.unsorted = false;
    }
    for (UIScreenAnchor* a : r.anchors) {
        if (a->root == root) a->Apply();
    }
}

}  // namespace platform
