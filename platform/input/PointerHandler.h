#pragma once
#include "platform/input/PointerEvent.h"

namespace platform {

// Mix into a Component on an object with a Collider2D to receive pointer events.
// The press and its release both go to the object pressed (wherever the release happens); while the pointer
// is held, entering another collider sends it OnDragEnter; OnPointerEnter/OnPointerExit follow the pointer
// over colliders whether held or not.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(const PointerEvent&) {}
    virtual void OnRelease(const PointerEvent&) {}
    virtual void OnDragEnter(const PointerEvent&) {}
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    // Presses, releases and drags of the right and middle buttons reach only handlers that take them.
    virtual bool TakesEveryButton() const { return false; }
};

}  // namespace platform
