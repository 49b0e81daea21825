/*
 * Scrolls the object's first child within the clip rectangle of the panel on the same object. A
 * press starts a hold; Update then moves the content with the pointer or, after release, by
 * leftover momentum and a spring that pulls it back inside. Bounds, overshoot and scroll value are
 * measured afresh from the widgets in the view's local units, so content may grow or shrink
 * between frames. Scrolling goes through MoveContent, which records the start position that
 * contentOffset and ResetPosition rely on.
 */
#include "platform/widgets/UIScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Collider2D.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "platform/widgets/UIEvents.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIRoot.h"
#include "platform/widgets/UIScrollBar.h"
#include "platform/widgets/UIWidget.h"

namespace platform {
namespace {

constexpr float kSnap = 0.5f;      // overshoot left to the spring below this is closed at once
constexpr float kRestSpeed = 1.f;  // units a second under which momentum ends

// The rectangle is used whether or not the panel's clipping is on; without a panel it is empty and
// lies at the view's origin.
void Clip(const UIPanel* p, Vector2& min, Vector2& max) {
    const Vector2 c = p ? p->clipCenter() : Vector2{};
    const Vector2 s = p ? p->clipSize() : Vector2{};
    min = c - s * 0.5f;
    max = c + s * 0.5f;
}

void Grow(const Transform* view, const GameObject* o, bool& any, Vector2& min, Vector2& max) {
    // An inactive object drops its whole subtree, while a disabled widget leaves out only itself
    // and its children still count.
    if (!o->activeInHierarchy()) return;
    if (const auto* w = o->GetComponent<UIWidget>(); w && w->enabled()) {
        Vector2 a, b;
        w->WorldCorners(a, b);
        const Vector3 la = view->InverseTransformPoint({a.x, a.y, 0});
        const Vector3 lb = view->InverseTransformPoint({b.x, b.y, 0});
        const Vector2 lo{std::min(la.x, lb.x), std::min(la.y, lb.y)}, hi{std::max(la.x, lb.x), std::max(la.y, lb.y)};
        // The first widget sets the bounds outright, so the caller's initial values never stretch
        // them.
        if (!any) {
            min = lo, max = hi, any = true;
        } else {
            min = {std::min(min.x, lo.x), std::min(min.y, lo.y)};
            max = {std::max(max.x, hi.x), std::max(max.y, hi.y)};
        }
    }
    for (const Transform* c : o->transform()->Children()) Grow(view, c->gameObject(), any, min, max);
}

// Correction along one axis: short content keeps to the start edge (`startAtMax`: the top).
float Correct(float lo, float hi, float clo, float chi, bool startAtMax) {
    // The result is the shift to add to the content. In a clip of 0 to 100, content at 20 to 60
    // fits and moves by 40 to the top or by -20 to the low edge. Longer content moves only to
    // close a gap: 10 to 200 gives -10, and -150 to 90 gives 10.
    if (hi - lo <= chi - clo) return startAtMax ? chi - hi : clo - lo;
    if (lo > clo) return clo - lo;
    if (hi < chi) return chi - hi;
    return 0;
}

}  // namespace

Transform* UIScrollView::content() const { return transform()->GetChild(0); }

void UIScrollView::Awake() {
    if (!GetComponent<Collider2D>()) gameObject()->AddComponent<Collider2D>()->SetGroup(RenderGroup::Interface);
    if (auto* w = GetComponent<UIWidget>()) w->RefreshPanel();
}

// The axes serve as factors: a 0 cancels movement, overshoot and drag distance along the locked
// direction.
Vector2 UIScrollView::Axes() const {
    if (movement == Movement::Horizontal) return {1, 0};
    if (movement == Movement::Vertical) return {0, 1};
    return {1, 1};
}

Vector2 UIScrollView::contentOffset() const {
    const Transform* c = content();
    if (!c) return {};
    const Vector3 p = c->localPosition();
    return startKnown ? Vector2{p.x - startContent.x, p.y - startContent.y} : Vector2{};
}

void UIScrollView::MoveContent(const Vector2& delta) {
    Transform* c = content();
    if (!c) return;
    const Vector3 p = c->localPosition();
    // The start is caught at the first move, so a position given to the content before then
    // becomes the one ResetPosition returns to.
    if (!startKnown) startContent = {p.x, p.y}, startKnown = true;
    c->SetLocalPosition({p.x + delta.x, p.y + delta.y, p.z});
}

void UIScrollView::ResetPosition() {
    Transform* c = content();
    if (!c || !startKnown) return;
    const Vector3 p = c->localPosition();
    c->SetLocalPosition({startContent.x, startContent.y, p.z});
    speed = {};
}

bool UIScrollView::ContentBounds(Vector2& min, Vector2& max) const {
    const Transform* c = content();
    bool any = false;
    if (c) Grow(transform(), c->gameObject(), any, min, max);
    return any;
}

Vector2 UIScrollView::Overshoot() const {
    Vector2 min, max, cmin, cmax;
    if (!ContentBounds(min, max)) return {};
    Clip(GetComponent<UIPanel>(), cmin, cmax);
    const Vector2 axes = Axes();
    // Horizontal content starts at the left and vertical content at the top, hence the differing
    // last arguments.
    return {axes.x * Correct(min.x, max.x, cmin.x, cmax.x, false), axes.y * Correct(min.y, max.y, cmin.y, cmax.y, true)};
}

float UIScrollView::scrollValue() const {
    Vector2 min, max, cmin, cmax;
    if (!ContentBounds(min, max)) return 0;
    Clip(GetComponent<UIPanel>(), cmin, cmax);
    if (movement == Movement::Horizontal) {
        const float span = (max.x - min.x) - (cmax.x - cmin.x);
        return span > 0 ? std::clamp((cmin.x - min.x) / span, 0.f, 1.f) : 0.f;
    }
    const float span = (max.y - min.y) - (cmax.y - cmin.y);
    // Content 300 high in a view of 100 has a span of 200; with its top 50 above the clip's top
    // the value is 0.25. Content that fits gives 0.
    return span > 0 ? std::clamp((max.y - cmax.y) / span, 0.f, 1.f) : 0.f;
}

void UIScrollView::SetScrollValue(float value) {
    Vector2 min, max, cmin, cmax;
    if (!ContentBounds(min, max)) return;
    Clip(GetComponent<UIPanel>(), cmin, cmax);
    value = std::clamp(value, 0.f, 1.f);
    if (movement == Movement::Horizontal) {
        // The inverse of scrollValue: the target edge minus the present edge gives the move, so it
        // works from any position. A span of 0 for short content lines it up with the start edge.
        const float span = std::max(0.f, (max.x - min.x) - (cmax.x - cmin.x));
        MoveContent({(cmin.x - span * value) - min.x, 0});
    } else {
        const float span = std::max(0.f, (max.y - min.y) - (cmax.y - cmin.y));
        MoveContent({0, (cmax.y + span * value) - max.y});
    }
    // Leftover momentum would otherwise carry the content off the place just set.
    speed = {};
    SyncBar();
}

Vector2 UIScrollView::PointerLocal() const {
    const UIRoot* root = UIRoot::Find(gameObject());
    const Camera* cam = root && root->camera() ? root->camera() : Camera::Main();
    if (!cam) return {};
    const Vector2 w = cam->ScreenToWorld(Input::PointerPosition());
    const Vector3 l = transform()->InverseTransformPoint({w.x, w.y, 0});
    return {l.x, l.y};
}

void UIScrollView::Press(const PointerEvent& e) {
    // A second press during a hold is ignored, so it cannot shift the drag's reference points.
    if (held) return;
    held = true;
    dragging = false;
    moved = false;
    speed = {};
    // The screen point serves the drag threshold; the local point serves the content's movement.
    pressScreen = e.screen;
    lastPointer = PointerLocal();
}

void UIScrollView::OnPress(const PointerEvent& e) {
    if (!UIEvents::TouchAllowed()) return;
    if (const auto* w = GetComponent<UIWidget>(); w && !w->ContainsWorld(e.world)) return;
    Press(e);
}

void UIScrollView::OnDisable() {
    held = dragging = false;
    speed = {};
}

void UIScrollView::Update() {
    const float dt = Time::deltaTime();
    const Vector2 axes = Axes();
    // Release is polled rather than awaited as an event, so it is noticed wherever the pointer
    // lifts. `moved` stays as it was until the next press.
    if (held && !Input::PointerHeld()) held = dragging = false;
    if (held) {
        const Vector2 p = PointerLocal();
        if (!dragging) {
            const Vector2 d = Input::PointerPosition() - pressScreen;
            // Only travel along the open axes counts: in a vertical view a move of (30, 4) pixels
            // measures 4. lastPointer stays at the press point until the threshold is met, so the
            // first drag step covers the whole distance so far.
            dragging = moved = std::hypot(d.x * axes.x, d.y * axes.y) >= dragThreshold;
        }
        if (dragging) {
            Vector2 delta{(p.x - lastPointer.x) * axes.x, (p.y - lastPointer.y) * axes.y};
            lastPointer = p;
            const Vector2 over = Overshoot();
            if (over.x != 0) delta.x *= 0.5f;  // pulled past an end: the content follows at half the pace
            if (over.y != 0) delta.y *= 0.5f;
            MoveContent(delta);
            // Blends half the old speed with half of this frame's, which evens out jitter: from
            // rest, 10 units in 0.02 s gives 250. A frame of zero length is left out to avoid
            // dividing by it.
            if (dt > 0) speed = speed * 0.5f + delta * (0.5f / dt);
        }
    } else {
        if (speed.x != 0 || speed.y != 0) {
            MoveContent(speed * dt);
            // Exponential decay slows the speed equally over a given time at any frame rate.
            speed = speed * std::exp(-dampening * dt);
            if (std::hypot(speed.x, speed.y) < kRestSpeed) speed = {};
        }
        const Vector2 over = Overshoot();
        // Past an end the momentum stops on that axis, leaving the spring alone to bring the
        // content back.
        if (over.x != 0) speed.x = 0;
        if (over.y != 0) speed.y = 0;
        // The spring closes only a share of the gap each frame and would never quite arrive, so a
        // small rest is closed in one step. With no overshoot this moves by zero, yet still
        // records the start position if none is known.
        if (std::hypot(over.x, over.y) < kSnap) {
            MoveContent(over);
        } else {
            MoveContent(over * (1 - std::exp(-springStrength * dt)));
        }
    }
    SyncBar();
}

void UIScrollView::SyncBar() {
    if (!scrollBar) return;
    Vector2 min, max, cmin, cmax;
    if (!ContentBounds(min, max)) return;
    Clip(GetComponent<UIPanel>(), cmin, cmax);
    const bool horizontal = movement == Movement::Horizontal;
    const float extent = horizontal ? max.x - min.x : max.y - min.y;
    const float view = horizontal ? cmax.x - cmin.x : cmax.y - cmin.y;
    // A view of 100 over content of 400 gives a thumb share of 0.25.
    scrollBar->SetBarSize(extent > 0 ? view / extent : 1.f);
    // Set without notifying, so that bar handlers do not answer the view's own scrolling.
    scrollBar->SetValue(scrollValue(), false);
}

UIScrollView* UIScrollView::Above(const GameObject* object) {
    // The search begins at the parent, so a scroll view passed in finds the one around it and not
    // itself.
    for (const Transform* t = object ? object->transform()->parent() : nullptr; t; t = t->parent()) {
        if (auto* s = t->gameObject()->GetComponent<UIScrollView>()) return s;
    }
    return nullptr;
}

}  // namespace platform
