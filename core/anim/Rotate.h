#pragma once
#include "platform/object/Component.h"

// Turns its object about the local Z axis at a steady speed.
class Rotate : public platform::Component {
public:
    // Degrees per second.
    float Speed = 1.f;

protected:
    void Update() override;
};
