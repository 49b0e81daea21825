/*
 * Copies only the position, leaving rotation and scale alone.
 */
#include "core/anim/Follow.h"

#include "platform/object/Transform.h"

void Follow::Update() {
    if (platform::GameObject* target = FollowObj.Get()) transform()->SetPosition(target->transform()->position());
}
