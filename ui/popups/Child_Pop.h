#pragma once
#include "platform/object/Component.h"

namespace platform {
class Animator;
}

// Closes a child popup by its rising animation, whose end event closes the slot.
class Child_Pop : public platform::Component {
public:
    platform::Animator* ani = nullptr;
    void MoveToTop();
    // End event of the animation.
    void Popup_pop();

protected:
    void Start() override;

private:
    platform::Animator* Ani();
};
