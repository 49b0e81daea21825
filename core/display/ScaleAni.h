#pragma once
#include "platform/object/Component.h"

// Sets or clears the "SCALE_CHK" switch of the animator on its object.
class ScaleAni : public platform::Component {
public:
    void ScaleAnichk();
    void Scaleidlechk();
};
