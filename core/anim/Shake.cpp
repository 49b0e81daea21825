/*
 * Offsets the object from its remembered rest position every frame until the time is up, then puts
 * it back.
 */
#include "core/anim/Shake.h"

#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/Time.h"

namespace {
float Signed(float magnitude) { return platform::Random::Range(0, 2) == 0 ? -magnitude : magnitude; }
}  // namespace

void Shake::Awake() { obj_pos = transform()->localPosition(); }

void Shake::OnEnable() {
    // A switch-off in mid-shake leaves the object displaced, so each new shake first returns it to
    // rest.
    transform()->SetLocalPosition(obj_pos);
    delta = 0;
    shaking = true;
}

void Shake::Update() {
    if (!shaking) return;
    delta += platform::Time::deltaTime();
    if (delta > ShakeTime) {
        transform()->SetLocalPosition(obj_pos);
        shaking = false;
        return;
    }
    const float a = Signed(platform::Random::Range(1.f, Power));
    const float b = Signed(platform::Random::Range(1.f, Power));
    // Measured from the rest position rather than the current one, so offsets do not add up.
    transform()->SetLocalPosition(obj_pos + platform::Vector3{a, b, 0});
}
