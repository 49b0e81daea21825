/*
 * Keeps one shared list of enabled cameras and converts points between screen pixels and world
 * units. Enabling a camera appends it, disabling removes it, and both camera lookups read that
 * list.
 */
#include "platform/render/Camera.h"

#include <algorithm>

#include "platform/object/GameObject.h"
#include "platform/render/Screen.h"

namespace platform {
namespace {

std::vector<Camera*>& Shown() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

// With an orthoSize of 5 and a screen 1000 pixels high this gives 0.01.
float Camera::UnitsPerPixel() const {
    const float h = static_cast<float>(Screen::height());
    return h > 0 ? 2.f * orthoSize / h : 0.f;
}

Vector2 Camera::ScreenToWorld(const Vector2& screen) const {
    const Vector3 c = transform()->position();
    const float upp = UnitsPerPixel();
    return {c.x + (screen.x - Screen::width() * 0.5f) * upp, c.y - (screen.y - Screen::height() * 0.5f) * upp};
}

Vector2 Camera::WorldToScreen(const Vector3& world) const {
    const Vector3 c = transform()->position();
    const float upp = UnitsPerPixel();
    // A zero scale cannot be inverted, so the result is the default vector instead of a division
    // by zero.
    if (upp <= 0) return {};
    return {Screen::width() * 0.5f + (world.x - c.x) / upp, Screen::height() * 0.5f - (world.y - c.y) / upp};
}

std::vector<Camera*> Camera::AllShown() {
    std::vector<Camera*> out = Shown();
    std::stable_sort(out.begin(), out.end(), [](const Camera* a, const Camera* b) { return a->depth() < b->depth(); });
    return out;
}

Camera* Camera::Main() {
    Camera* best = nullptr;
    for (Camera* c : Shown()) {
        // The strict comparison keeps the earliest shown camera among equal depths, so the result
        // matches the front of AllShown.
        if (!best || c->depth() < best->depth()) best = c;
    }
    return best;
}

void Camera::OnEnable() { Shown().push_back(this); }

void Camera::OnDisable() { std::erase(Shown(), this); }

}  // namespace platform
