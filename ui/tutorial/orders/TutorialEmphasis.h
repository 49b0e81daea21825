#pragma once
#include "ui/tutorial/orders/TutorialOrder.h"

// Only the shared steps: what shows comes from its effect.
class TutorialEmphasis : public TutorialOrder {
public:
    const char* TypeName() const override { return "TutorialEmphasis"; }
};
