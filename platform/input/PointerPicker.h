#pragma once
#include "platform/math/Vector2.h"

namespace platform {

class Camera;
class Collider2D;

// Finds the topmost shown collider under a screen point (the order Collider2D states).
class PointerPicker {
public:
    struct Hit {
        Collider2D* collider = nullptr;
        Camera* camera = nullptr;
        Vector2 world;
    };
    static Hit Pick(const Vector2& screen);
};

}  // namespace platform
