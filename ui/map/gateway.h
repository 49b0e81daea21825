#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class SpriteRenderer;
}

// A gate on a map node: a barrier that asks for a number of stars before the road goes on.
class gateway : public platform::Component {
public:
    platform::Ref<platform::SpriteRenderer> gatewaybg;
    // The gate picture of gate `index`: index + 1 followed by "_GateWay".
    void gatewaybgsetting(int index);
};
