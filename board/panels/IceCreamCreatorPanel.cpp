/*
 * Turns the sprite by frame time, so its speed does not depend on the frame rate.
 */
#include "board/panels/IceCreamCreatorPanel.h"

#include "platform/object/Transform.h"
#include "platform/time/Time.h"

void IceCreamCreatorPanel::Update() {
    platform::Transform* t = SpriteTransform();
    t->SetLocalEulerZ(t->localEulerZ() + SpinSpeed * platform::Time::deltaTime());
}
