/*
 * Turns showing an object into a timed callback: Install adds the relay and its animator, enabling
 * the object starts "Play", and the event at that state's end hides the object and calls the
 * popup's goldplussetting.
 */
#include "ui/result/GoldPlueAni.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorState.h"
#include "platform/object/GameObject.h"
#include "ui/result/GameResultPop.h"

void GoldPlueAni::truckgoldplusaniend() {
    // Hidden again so that the next SetActive(true) runs OnEnable and replays the animation.
    gameObject()->SetActive(false);
    if (m_gameresultpop) m_gameresultpop->goldplussetting();
}

void GoldPlueAni::Install(platform::GameObject* object, GameResultPop* pop) {
    if (!object) return;
    auto* relay = object->AddComponent<GoldPlueAni>();
    relay->m_gameresultpop = pop;
    auto* ani = object->AddComponent<platform::Animator>();
    ani->AddState("Idle", 0.f);
    ani->AddState("Play", Length).AddEvent(Length, [relay] { relay->truckgoldplusaniend(); });
}

void GoldPlueAni::OnEnable() {
    if (auto* ani = GetComponent<platform::Animator>()) ani->Play("Play");
}
