#pragma once
#include "platform/object/Component.h"

namespace platform {
class Animator;
}

// Closes a parents popup through one of its three closing animations; their end events close the slot and run
// what the button that started them asked for (the next stage, the end of the stage, a restart).
class Parent_Pop : public platform::Component {
public:
    platform::Animator* ani = nullptr;

    void MoveToBottom();
    void MoveToBottom_Continue();
    void ComeBackGame();
    void Vib_Start();
    void Vib_End();
    // End events of the closing animations.
    void Popup_pop_WorldMap();
    void Popup_pop_Continue();
    void Popup_pop_Game();
    void OnClickPopupCloseButten();

protected:
    void Start() override;

private:
    platform::Animator* Ani();
};
