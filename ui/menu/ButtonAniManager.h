#pragma once
#include "platform/object/Component.h"

namespace platform {
class Animator;
}

// Plays an animated button's idle, appear or pop animation when it comes up.
class ButtonAniManager : public platform::Component {
public:
    bool default_ani = false, button_diplay = false, button_pop = false;
    void Init();
    void SetPressAni();
    void SetPressAniEnd();
    void ButtonDisplayEnd();
    void EndButtonPop();

protected:
    void OnEnable() override { Init(); }

private:
    platform::Animator* Ani() const;
};
