#pragma once
#include "platform/object/Component.h"

namespace platform {
class Animator;
}

// Closes the banner of a given slot by its falling animation.
class Banner_Pop : public platform::Component {
public:
    platform::Animator* ani = nullptr;
    int _Popup_Index = -1;
    void MoveToBottom(int _popupIndex);
    // End event of the animation.
    void Popup_pop();

protected:
    void Start() override;

private:
    platform::Animator* Ani();
};
