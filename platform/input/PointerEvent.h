#pragma once
#include "platform/math/Vector2.h"

namespace platform {

class Camera;

// Where a pointer event happened: screen pixels, and world x/y through the camera that picked the target
// (null camera: no target, world equals screen mapped through the main camera when there is one).
struct PointerEvent {
    Vector2 screen;
    Vector2 world;
    const Camera* camera = nullptr;
    bool held = false;  // the pointer button is down
    int button = 0;     // which button went down or up: PointerButton
};

// The mouse buttons a press or release names (touches are Left).
enum PointerButton : int { Left = 0, Right = 1, Middle = 2 };

}  // namespace platform
