#pragma once
#include "platform/render/Color.h"

namespace platform {

// A component whose colour a tween or tweener can change (sprites, labels, widgets).
class Tintable {
public:
    virtual ~Tintable() = default;
    virtual Color tintColor() const = 0;
    virtual void SetTintColor(const Color& c) = 0;
};

}  // namespace platform
