/*
 * Adds speed times frame time to the Z angle, whatever the frame rate.
 */
#include "core/anim/Rotate.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

void Rotate::Update() { transform()->SetLocalEulerZ(transform()->localEulerZ() + Speed * platform::Time::deltaTime()); }
