#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// Keeps its object at another object's world position, every frame; stays put once the target is gone.
class Follow : public platform::Component {
public:
    platform::Ref<platform::GameObject> FollowObj;

protected:
    void Update() override;
};
