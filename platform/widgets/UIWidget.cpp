/*
 * Places interface rectangles by their anchors, matches their touch boxes to them, and prepares
 * draw items clipped by their panel. Enabling a widget adds it to one shared list; a layout pass
 * sorts that list by tree depth if widgets have joined, then handles those under the given root.
 * The panel, root and touch box are looked up together on first use and kept until the widget is
 * enabled again or `RefreshPanel` is called.
 */
#include "platform/widgets/UIWidget.h"

#include <algorithm>

#include "platform/input/Collider2D.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"

namespace platform {
namespace {

// Every shown widget, kept ordered by depth in the tree so that parents are laid out before their children.
struct Registry {
    std::vector<UIWidget*> widgets;
    bool unsorted = false;
};
Registry& Shown() {
    static Registry r;
    return r;
}

// The target's rectangle in world units.
bool TargetCorners(const UIWidget& w, UIAnchorTarget target, Vector2& min, Vector2& max) {
    if (target == UIAnchorTarget::Parent) {
        const Transform* parent = w.transform()->parent();
        if (const UIWidget* pw = parent ? parent->gameObject()->GetComponent<UIWidget>() : nullptr) {
            pw->WorldCorners(min, max);
            return true;
        }
        // A parent that is not a widget has no rectangle to tie to, so the screen stands in.
        target = UIAnchorTarget::Screen;
    }
    const UIRoot* root = w.root();
    if (!root) return false;
    root->WorldRect(target == UIAnchorTarget::SafeArea, min, max);
    return true;
}

}  // namespace

void UIWidget::SetAnchors(UIAnchorTarget target, float left, float bottom, float right, float top) {
    leftAnchor = {target, 0, left};
    bottomAnchor = {target, 0, bottom};
    rightAnchor = {target, 1, right};
    topAnchor = {target, 1, top};
}

void UIWidget::ApplyAnchors() {
    if (!anchored()) return;
    Transform* t = transform();
    const Transform* parent = t->parent();
    const Vector3 pscale = parent ? parent->lossyScale() : Vector3::one();
    // A zero scale cannot be inverted, so the widget stays where it is.
    if (pscale.x == 0 || pscale.y == 0) return;
    // Sides in the parent's local units (anchors' offsets are interface units, the root's local units).
    const UIRoot* root = this->root();
    const Vector3 rootScale = root ? root->transform()->lossyScale() : Vector3::one();
    auto sideOf = [&](const UIAnchor& a, bool horizontal, float& out) {
        Vector2 min, max;
        if (!a.active() || !TargetCorners(*this, a.target, min, max)) return false;
        const float lo = horizontal ? min.x : min.y, hi = horizontal ? max.x : max.y;
        // A fraction across the target plus an offset scaled to world units: a target from 0 to
        // 200, relative 1, absolute -10 and root scale 2 give 180.
        const float world = lo + (hi - lo) * a.relative + a.absolute * (horizontal ? rootScale.x : rootScale.y);
        // One number fills both axes and just the wanted one is read back, which relies on the
        // parent not being rotated.
        const Vector3 local = parent ? parent->InverseTransformPoint({world, world, 0}) : Vector3{world, world, 0};
        out = horizontal ? local.x : local.y;
        return true;
    };
    Vector3 pos = t->localPosition();
    const Vector3 s = t->localScale();
    float lo = 0, hi = 0;
    const bool hasL = sideOf(leftAnchor, true, lo), hasR = sideOf(rightAnchor, true, hi);
    if (hasL && hasR) {
        // Two tied sides stretch the widget. The size is measured before its own scale, hence the
        // division: sides at 0 and 200, scale 2 and pivot 0.5 give size 100 and position 100.
        widgetSize.x = std::max(0.f, (hi - lo) / (s.x != 0 ? s.x : 1));
        pos.x = lo + widgetPivot.x * widgetSize.x * s.x;
    } else if (hasL) {
        // One tied side moves the widget and keeps its size: a left side at 20, width 100, pivot
        // 0.5 and scale 1 give position 70.
        pos.x = lo + widgetPivot.x * widgetSize.x * s.x;
    } else if (hasR) {
        pos.x = hi - (1 - widgetPivot.x) * widgetSize.x * s.x;
    }
    const bool hasB = sideOf(bottomAnchor, false, lo), hasT = sideOf(topAnchor, false, hi);
    if (hasB && hasT) {
        widgetSize.y = std::max(0.f, (hi - lo) / (s.y != 0 ? s.y : 1));
        pos.y = lo + widgetPivot.y * widgetSize.y * s.y;
    } else if (hasB) {
        pos.y = lo + widgetPivot.y * widgetSize.y * s.y;
    } else if (hasT) {
        pos.y = hi - (1 - widgetPivot.y) * widgetSize.y * s.y;
    }
    t->SetLocalPosition(pos);
}

void UIWidget::WorldCorners(Vector2& min, Vector2& max) const {
    const Vector2 lo = localMin(), hi = localMax();
    const Vector3 a = transform()->TransformPoint({lo.x, lo.y, 0});
    const Vector3 b = transform()->TransformPoint({hi.x, hi.y, 0});
    // A negative scale swaps the two corners, so they are put in order again.
    min = {std::min(a.x, b.x), std::min(a.y, b.y)};
    max = {std::max(a.x, b.x), std::max(a.y, b.y)};
}

bool UIWidget::ContainsWorld(const Vector2& world) const {
    Vector2 min, max;
    WorldCorners(min, max);
    if (world.x < min.x || world.x > max.x || world.y < min.y || world.y > max.y) return false;
    // Every panel up the tree can clip the point. The search goes on from the panel's parent,
    // since starting at its own object would find the same panel again.
    for (const UIPanel* p = panel(); p; p = p->transform()->parent() ? UIPanel::Find(p->transform()->parent()->gameObject()) : nullptr) {
        Vector2 cmin, cmax;
        if (p->WorldClip(cmin, cmax) && (world.x < cmin.x || world.x > cmax.x || world.y < cmin.y || world.y > cmax.y)) return false;
    }
    return true;
}

UIPanel* UIWidget::panel() const {
    // A flag instead of a null test, so that a widget without a panel does not search on every
    // call.
    if (!panelKnown) {
        cachedPanel = UIPanel::Find(gameObject());
        cachedRoot = UIRoot::Find(gameObject());
        touchBox = GetComponent<Collider2D>();
        panelKnown = true;
    }
    return cachedPanel;
}

UIRoot* UIWidget::root() const {
    // Called for its side effect of filling in the cached root.
    panel();
    return cachedRoot;
}

void UIWidget::OnEnable() {
    panelKnown = false;
    treeDepth = 0;
    // Counted on enabling, so the layout order reflects the tree as it was then.
    for (const Transform* t = transform()->parent(); t; t = t->parent()) ++treeDepth;
    Shown().widgets.push_back(this);
    Shown().unsorted = true;
    registered = true;
}

void UIWidget::OnDisable() {
    // Ensures that the search below finds the widget, as erasing the end iterator is undefined.
    // Removal keeps the others in order, so no new sort is needed.
    if (!registered) return;
    auto& v = Shown().widgets;
    v.erase(std::find(v.begin(), v.end(), this));
    registered = false;
}

void UIWidget::RefreshPanel() { panelKnown = false; }

// Relies on an earlier lookup: `LayoutAll` calls `root()` first, which fills in the touch box and
// the panel.
void UIWidget::SyncTouchBox() {
    if (!touchBox) return;
    const Vector2 lo = localMin(), hi = localMax();
    touchBox->SetBox({hi.x - lo.x, hi.y - lo.y});
    touchBox->SetOffset({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f});
    touchBox->SetGroup(RenderGroup::Interface);
    // The same two values that `AddItem` gives the draw item, which keeps touch and draw order in
    // step.
    touchBox->SetSortingLayer(cachedPanel ? cachedPanel->depth() : 0);
    touchBox->SetSortingOrder(widgetDepth);
}

void UIWidget::LayoutAll(const UIRoot* root) {
    Registry& r = Shown();
    if (r.unsorted) {
        // A child's anchors read its parent's corners, so the parent must be placed first. The
        // stable sort leaves widgets of equal depth in their existing order.
        std::stable_sort(r.widgets.begin(), r.widgets.end(),
                         [](const UIWidget* a, const UIWidget* b) { return a->treeDepth < b->treeDepth; });
        r.unsorted = false;
    }
    // Anchoring moves objects only, so the list stays as it is while it is walked.
    for (UIWidget* w : r.widgets) {
        if (w->root() != root) continue;
        w->ApplyAnchors();
        w->SyncTouchBox();
    }
}

void UIWidget::AppendDrawItems(std::vector<DrawItem>& out) const {
    const UIPanel* p = panel();
    if (tint.a * (p ? p->alpha() : 1.f) <= 0) return;
    // Wholly outside its panel's clip: nothing of it would show.
    Vector2 cmin, cmax;
    if (p && p->WorldClip(cmin, cmax)) {
        Vector2 lo, hi;
        WorldCorners(lo, hi);
        if (hi.x < cmin.x || lo.x > cmax.x || hi.y < cmin.y || lo.y > cmax.y) return;
    }
    Draw(out);
}

DrawItem& UIWidget::AddItem(std::vector<DrawItem>& out) const {
    const Transform* t = transform();
    const UIPanel* p = panel();
    // The reference points into the vector, so it must be filled before another item is added.
    DrawItem& d = out.emplace_back();
    const Vector2 lo = localMin(), hi = localMax();
    // The item is placed by the rectangle's middle, not its pivot: with pivot (0, 0) and size 100
    // that is local (50, 50).
    const Vector3 c = t->TransformPoint({(lo.x + hi.x) * 0.5f, (lo.y + hi.y) * 0.5f, 0});
    const Vector3 scale = t->lossyScale();
    d.center = {c.x, c.y};
    d.z = c.z;
    d.size = {widgetSize.x * scale.x, widgetSize.y * scale.y};
    d.rotation = t->eulerZ();
    d.color = tint;
    if (p) {
        d.color.a *= p->alpha();
        d.sortingLayer = p->depth();
        Vector2 cmin, cmax;
        if (p->WorldClip(cmin, cmax)) {
            d.clipped = true;
            d.clipMin = cmin;
            d.clipMax = cmax;
        }
    }
    d.sortingOrder = widgetDepth;
    return d;
}

}  // namespace platform
