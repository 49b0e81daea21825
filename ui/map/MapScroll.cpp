/*
 * Press only records the start of a drag; Update does the moving, following the pointer while it
 * is held and then letting the last speed die away. The moved flag outlives the release, so a node
 * can still ask whether the press was a drag.
 */
#include "ui/map/MapScroll.h"

#include <algorithm>
#include <cmath>

#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "platform/time/Time.h"
#include "ui/GameManager.h"

namespace {
// Below this speed (world units a second) a released drag has stopped.
constexpr float RestSpeed = 0.05f;

bool TouchAllowed() {
    const GameManager* gm = GameManager::Instance();
    return !gm || gm->m_isTouch;
}
}  // namespace

void MapScroll::Awake() { Instance = this; }

void MapScroll::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void MapScroll::OnDisable() { Halt(); }

void MapScroll::Halt() {
    held = false;
    speed = 0;
}

// std::clamp needs its limits in order; when maxY is below minY the camera stays at minY.
float MapScroll::Clamp(float y) const { return std::clamp(y, minY, std::max(minY, maxY)); }

void MapScroll::Press(const platform::PointerEvent& e) {
    if (!TouchAllowed()) return;
    held = true;
    moved = false;
    speed = 0;
    pressScreen = lastScreen = e.screen;
}

void MapScroll::Update() {
    platform::Camera* cam = camera.Get();
    if (!cam) return;
    platform::Transform* t = cam->transform();
    const float dt = platform::Time::deltaTime();
    if (held && !TouchAllowed()) Halt();
    if (held) {
        const platform::Vector2 now = platform::Input::PointerPosition();
        if (!moved && std::hypot(now.x - pressScreen.x, now.y - pressScreen.y) >= dragThreshold) moved = true;
        if (moved) {
            // The map follows the finger: a drag down the screen (screen y grows downward) moves the camera up.
            const float dy = (now.y - lastScreen.y) * cam->UnitsPerPixel();
            platform::Vector3 p = t->position();
            const float before = p.y;
            p.y = Clamp(p.y + dy);
            t->SetPosition(p);
            // Measured after clamping, so pushing against a limit builds up no momentum.
            if (dt > 0.f) speed = std::clamp((p.y - before) / dt, -maxSpeed, maxSpeed);
        }
        // Updated below the threshold too, so the map does not jump when the drag begins.
        lastScreen = now;
        if (!platform::Input::PointerHeld()) held = false;
        return;
    }
    if (speed == 0.f) return;
    platform::Vector3 p = t->position();
    p.y = Clamp(p.y + speed * dt);
    t->SetPosition(p);
    // Exponential decay does not depend on the frame rate: at dampening 5, about 37% remains after
    // 0.2 seconds.
    speed *= std::exp(-dampening * dt);
    if (std::abs(speed) < RestSpeed || p.y == minY || p.y == maxY) speed = 0;
}
