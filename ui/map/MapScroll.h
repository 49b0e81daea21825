#pragma once
#include "platform/input/PointerHandler.h"
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class Camera;
}

// Scrolls the world map: a drag moves the world camera up and down between its limits, a released drag keeps
// its speed and slows down. Its object carries a collider behind the whole map; the nodes hand their presses
// on, so a drag that starts on a node scrolls too. A press that moved `dragThreshold` screen pixels is a drag,
// and a node then does not take it as a tap. Touch blocked by the game leaves the map still.
class MapScroll : public platform::Component, public platform::PointerHandler {
public:
    static inline MapScroll* Instance = nullptr;

    platform::Ref<platform::Camera> camera;
    // The camera's lowest and highest y (world units).
    float minY = 0;
    float maxY = 0;
    float dragThreshold = 8;  // screen pixels
    float dampening = 5;      // momentum decay a second
    float maxSpeed = 60;      // world units a second

    void Press(const platform::PointerEvent& e);
    void OnPress(const platform::PointerEvent& e) override { Press(e); }
    bool isDragging() const { return held; }
    bool dragMoved() const { return moved; }
    float velocity() const { return speed; }
    // Stops any drag and momentum.
    void Halt();
    // The camera's y kept inside the limits.
    float Clamp(float y) const;

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool held = false;
    bool moved = false;
    platform::Vector2 pressScreen;
    platform::Vector2 lastScreen;
    float speed = 0;
};
