/*
 * Drives a button's Animator through bool parameters. Init turns on the animations chosen by the
 * three public flags whenever the component is enabled, and the End methods clear the bools again.
 */
#include "ui/menu/ButtonAniManager.h"

#include "platform/anim/Animator.h"
#include "ui/GameManager.h"

platform::Animator* ButtonAniManager::Ani() const { return GetComponent<platform::Animator>(); }

void ButtonAniManager::Init() {
    platform::Animator* ani = Ani();
    if (!ani) return;
    if (ani->GetBool("BUTTON_PRESS")) SetPressAniEnd();
    if (default_ani) ani->SetBool("IDLE_ANI", true);
    if (button_diplay) ani->SetBool("BUTTON_DISPLAY", true);
    if (GameManager* gm = GameManager::Instance(); gm && button_pop)
        ani->SetBool(gm->m_specialPopchk ? "IDLE_ANI" : "BUTTON_POP", true);
}

void ButtonAniManager::SetPressAni() {
    if (platform::Animator* ani = Ani()) ani->SetBool("BUTTON_PRESS", true);
}
void ButtonAniManager::SetPressAniEnd() {
    if (platform::Animator* ani = Ani()) ani->SetBool("BUTTON_PRESS", false);
}
void ButtonAniManager::ButtonDisplayEnd() {
    if (platform::Animator* ani = Ani()) ani->SetBool("BUTTON_DISPLAY", false);
}
void ButtonAniManager::EndButtonPop() {
    if (platform::Animator* ani = Ani()) ani->SetBool("BUTTON_POP", false);
    // button_pop must be cleared before Init runs again, or Init could start the pop once more;
    // default_ani makes that run switch to idle.
    default_ani = true;
    button_pop = false;
    Init();
}
