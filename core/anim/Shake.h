#pragma once
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"

// Shakes its object about its rest position for a moment each time it is switched on, then leaves it at rest.
class Shake : public platform::Component {
public:
    // Largest offset on each axis, and how long a shake lasts.
    static constexpr float Power = 2.f;
    static constexpr float ShakeTime = 1.2f;

    bool IsShaking() const { return shaking; }

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    platform::Vector3 obj_pos;
    float delta = 0;
    bool shaking = false;
};
