#pragma once
#include "platform/input/PointerHandler.h"
#include "platform/math/Vector2.h"
#include "platform/object/Component.h"

namespace platform {

class Transform;
class UIPanel;
class UIScrollBar;

// Scrolls its content (the object's first child) inside the clip of the panel on its object: the pointer
// drags it (pressed on the view or on any widget inside it), a released drag keeps its speed and slows down,
// and content pulled past its ends springs back. A drag starts once the pointer has moved `dragThreshold`
// screen pixels; a button pressed inside then does not click. An optional scroll bar follows the position.
class UIScrollView : public Component, public PointerHandler {
public:
    enum class Movement { Horizontal, Vertical, Free };
    Movement movement = Movement::Vertical;
    float dragThreshold = 8;   // screen pixels
    float dampening = 6;       // momentum decay a second
    float springStrength = 13; // spring-back rate a second
    UIScrollBar* scrollBar = nullptr;

    Transform* content() const;
    // The content's offset from where it started, in the view's local units.
    Vector2 contentOffset() const;
    // Moves the content by a local offset (unconstrained; the spring pulls it back in bounds).
    void MoveContent(const Vector2& delta);
    // Puts the content back at its start.
    void ResetPosition();
    // The content's overshoot past the clip's edges: what moves it back in bounds (zero when inside).
    Vector2 Overshoot() const;
    // 0 at the start (top or left), 1 at the end.
    float scrollValue() const;
    void SetScrollValue(float value);

    bool isDragging() const { return dragging; }
    // True when the current (or the last) press moved far enough to be a drag.
    bool dragMoved() const { return moved; }
    Vector2 velocity() const { return speed; }

    // Starts following the pointer from a press on the view or on a widget inside it.
    void Press(const PointerEvent& e);
    void OnPress(const PointerEvent& e) override;

    // The scroll view an object sits in (on an ancestor of it), or null.
    static UIScrollView* Above(const GameObject* object);

protected:
    void Awake() override;
    void Update() override;
    void OnDisable() override;

private:
    bool ContentBounds(Vector2& min, Vector2& max) const;
    Vector2 PointerLocal() const;
    Vector2 Axes() const;
    void SyncBar();

    Vector2 startContent;
    bool startKnown = false;
    bool held = false;
    bool dragging = false;
    bool moved = false;
    Vector2 pressScreen;
    Vector2 lastPointer;
    Vector2 speed;
};

}  // namespace platform
