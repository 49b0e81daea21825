#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

// A marker that rides on a piece; the caller that placed it returns it to the pool.
class RainbowEffect : public platform::Component {
public:
    platform::Ref<platform::GameObject> m_item;

protected:
    void Update() override;
};
