/*
 * Update and Set both lead to Follow, which turns the pointer's pixel into a position local to the
 * cursor's parent and rounds it. The sprite's enabled flag decides the rest: while it is off,
 * Update does not move the cursor, truck enter and exit are ignored and a release drops nothing.
 * Set and Clear are static and reach the cursor through the instance that Awake registers.
 */
#include "economy/trucks/CursorManager.h"

#include <algorithm>
#include <cmath>

#include "core/sound/SoundManager.h"
#include "economy/trucks/CarPortManager.h"
#include "platform/input/Input.h"
#include "platform/object/GameObject.h"
#include "platform/render/Camera.h"
#include "platform/render/Screen.h"
#include "platform/widgets/UISprite.h"

void CursorManager::Awake() {
    instance = this;
    mTrans = gameObject()->transform();
}

void CursorManager::OnDestroy() {
    // The check keeps a newer cursor registered when an older one is destroyed after it.
    if (instance == this) instance = nullptr;
}

void CursorManager::Update() {
    if (mSprite && mSprite->enabled()) Follow();
}

platform::Vector2 CursorManager::ViewportOf(const platform::Vector2& pointer, const platform::Vector2& screen) {
    const float w = std::max(screen.x, 1.f), h = std::max(screen.y, 1.f);
    const float x = std::clamp(pointer.x / w, 0.f, 1.f);
    const float y = std::clamp(1.f - pointer.y / h, 0.f, 1.f);
    // On a 1000 by 500 screen the corner pixel (0, 0) gives x 0 and y 1, which the window turns
    // into (0.15, 0.73).
    return {std::clamp(x, MinViewportX, MaxViewportX), std::clamp(y, MinViewportY, MaxViewportY)};
}

float CursorManager::RoundUnits(float v) { return std::nearbyint(v); }

void CursorManager::Follow() {
    if (!mTrans) return;
    const platform::Vector2 pointer = platform::Input::PointerPosition();
    const platform::Vector2 screen{static_cast<float>(platform::Screen::width()),
                                   static_cast<float>(platform::Screen::height())};
    platform::Vector3 local;
    if (uiCamera) {
        const platform::Vector2 v = ViewportOf(pointer, screen);
        // The viewport's y points up while the camera gets a pixel counted from the top, so y is
        // flipped back: 0.73 on a 500 high screen becomes pixel 135.
        const platform::Vector2 world = uiCamera->ScreenToWorld({v.x * screen.x, (1.f - v.y) * screen.y});
        const platform::Transform* parent = mTrans->parent();
        const platform::Vector3 at{world.x, world.y, mTrans->position().z};
        local = parent ? parent->InverseTransformPoint(at) : at;
    } else {
        // With no camera the offset from the screen's centre is used, y up and not held in the
        // window: (600, 100) on 1000 by 500 gives (100, 150).
        local = {pointer.x - screen.x / 2, screen.y / 2 - pointer.y, mTrans->localPosition().z};
    }
    local.x = RoundUnits(local.x);
    local.y = RoundUnits(local.y);
    mTrans->SetLocalPosition(local);
}

void CursorManager::Set(const std::string& spriteName) {
    CursorManager* c = instance;
    if (!c || !c->mSprite) return;
    if (spriteName.empty()) {
        c->mSprite->SetEnabled(false);
        return;
    }
    c->mSprite->SetEnabled(true);
    if (c->mSprite->spriteName() != spriteName) {
        c->mSprite->SetSpriteName(spriteName);
        c->mSprite->MakePixelPerfect();
    }
    // Without this the sprite would show at its old place until the next Update.
    c->Follow();
}

void CursorManager::TruckEnter(int truckIndex) {
    if (mSprite && mSprite->enabled()) m_truckindex = truckIndex;
}

void CursorManager::TruckExit() {
    if (mSprite && mSprite->enabled()) m_truckindex = -1;
}

void CursorManager::CursorReleas() {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect("button_click", false, 1.f);
    if (!mSprite || !mSprite->enabled()) return;
    if (m_truckindex != -1) return;
    if (CarPortManager* port = CarPortManager::Instance) port->CursorTruckDrop();
    Clear();
}

void CursorManager::OnDrop(platform::GameObject* dropped) {
    if (dropped) CursorReleas();
}
