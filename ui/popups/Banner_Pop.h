#pragma once
#include <functional>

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
    // End event of the animation: closes the slot, or hands the end to onClosed when the popup set one.
    void Popup_pop();
    std::function<void()> onClosed;

protected:
    void Start() override;

private:
    platform::Animator* Ani();
};
