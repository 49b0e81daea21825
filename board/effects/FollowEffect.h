#pragma once
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// Keeps its object on a target (plus an offset) while the target is below world height 20.
class FollowEffect : public platform::Component {
public:
    platform::Ref<platform::GameObject> m_Target;
    platform::Vector3 m_Offset;
    static constexpr float FollowLimitY = 20.f;

protected:
    void Update() override;
};
