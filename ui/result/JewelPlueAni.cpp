/*
 * Runs the jewel animation as a one-shot: Install wires an animator to the relay, OnEnable starts
 * "Play", and 0.8 seconds in, the end event hides the object and calls the popup's
 * jewelplussetting.
 */
#include "ui/result/JewelPlueAni.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorState.h"
#include "platform/object/GameObject.h"
#include "ui/result/GameResultPop.h"

void JewelPlueAni::truckjewelplusaniend() {
    gameObject()->SetActive(false);
    if (m_gameresultpop) m_gameresultpop->jewelplussetting();
}

void JewelPlueAni::Install(platform::GameObject* object, GameResultPop* pop) {
    if (!object) return;
    auto* relay = object->AddComponent<JewelPlueAni>();
    relay->m_gameresultpop = pop;
    auto* ani = object->AddComponent<platform::Animator>();
    ani->AddState("Idle", 0.f);
    // The event sits at the state's full length, so the jewel is not handled before the animation
    // has run out.
    ani->AddState("Play", Length).AddEvent(Length, [relay] { relay->truckjewelplusaniend(); });
}

void JewelPlueAni::OnEnable() {
    if (auto* ani = GetComponent<platform::Animator>()) ani->Play("Play");
}
