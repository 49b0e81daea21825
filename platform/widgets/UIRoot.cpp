/*
 * Scales the root object so that a chosen number of interface units fills the camera's height,
 * then places anchors and widgets against the result. Layout must set the scale before the anchors
 * run, because WorldRect and interfaceSize read that scale back from the transform. The safe-area
 * insets are one set shared by all roots.
 */
#include "platform/widgets/UIRoot.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/object/World.h"
#include "platform/render/Backend.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/UIPanel.h"
#include "platform/widgets/UIScreenAnchor.h"
#include "platform/widgets/UIWidget.h"

namespace platform {
namespace {

struct Insets {
    float left = 0, bottom = 0, right = 0, top = 0;
};
Insets& Safe() {
    static Insets insets;
    return insets;
}

}  // namespace

void UIRoot::SetSafeArea(float left, float bottom, float right, float top) { Safe() = {left, bottom, right, top}; }

float UIRoot::activeHeight() const {
    const float w = static_cast<float>(std::max(1, Screen::width()));
    const float h = static_cast<float>(std::max(1, Screen::height()));
    // The larger height keeps both manual sides visible: with 720 × 1280 on a 1080 × 2400 screen,
    // 720 × 2400 / 1080 = 1600 beats 1280.
    if (fitWidth && fitHeight) return std::max<float>(manualHeight, manualWidth * h / w);
    if (fitHeight) return static_cast<float>(manualHeight);
    if (fitWidth) return manualWidth * h / w;
    return h;
}

Vector2 UIRoot::interfaceSize() const {
    const float w = static_cast<float>(std::max(1, Screen::width()));
    const float h = static_cast<float>(std::max(1, Screen::height()));
    const Vector3 s = transform()->lossyScale();
    const float worldHeight = 2 * halfHeight();
    // Taken from the scale in force, so the wide-screen scale counts too: a view 2 world units
    // high at scale 0.002 is 1000 units. A zero scale falls back to activeHeight instead of
    // dividing by it.
    const float height = s.y > 0 ? worldHeight / s.y : activeHeight();
    return {height * w / h, height};
}

void UIRoot::WorldRect(bool safeArea, Vector2& min, Vector2& max) const {
    const Vector2 size = interfaceSize();
    const Vector3 c = transform()->position();
    const Vector3 s = transform()->lossyScale();
    Vector2 lo{-size.x * 0.5f, -size.y * 0.5f}, hi{size.x * 0.5f, size.y * 0.5f};
    if (safeArea && Screen::height() > 0) {
        // With 1280 units over 1920 pixels, a top inset of 90 pixels takes 60 units off.
        const float unitsPerPixel = size.y / Screen::height();
        lo = lo + Vector2{Safe().left, Safe().bottom} * unitsPerPixel;
        hi = hi - Vector2{Safe().right, Safe().top} * unitsPerPixel;
    }
    min = {c.x + lo.x * s.x, c.y + lo.y * s.y};
    max = {c.x + hi.x * s.x, c.y + hi.y * s.y};
}

float UIRoot::halfHeight() const { return cam ? cam->orthographicSize() : 1.f; }

void UIRoot::Layout() {
    // Refreshed first because halfHeight reads this field; until the first Layout it is null and
    // the half height counts as 1.
    cam = camera();
    const float worldHeight = 2 * halfHeight();
    const float scale = adaptiveWide && _AdaptveWideSize > 0 ? _AdaptveWideSize * worldHeight * 0.5f
                                                              : worldHeight / activeHeight();
    transform()->SetLocalScale({scale, scale, 1});
    UIScreenAnchor::ApplyAll(this);
    UIWidget::LayoutAll(this);
}

Camera* UIRoot::camera() const { return GetComponent<Camera>(); }

UIRoot* UIRoot::Find(const GameObject* object) {
    for (const Transform* t = object ? object->transform() : nullptr; t; t = t->parent()) {
        if (auto* r = t->gameObject()->GetComponent<UIRoot>()) return r;
    }
    return nullptr;
}

void UIRoot::Awake() {
    if (Camera* cam = camera()) cam->SetCullingMask(RenderGroup::Interface);
    Layout();
}

void UIRoot::Update() {
    if (!layoutUnseen) {
        const Backend* backend = World::GetBackend();
        // Having no backend at all does not skip the layout; only a backend that reports showing
        // nothing does.
        if (backend && !backend->Shows()) return;
    }
    Layout();
}

}  // namespace platform
