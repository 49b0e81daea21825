/*
 * Lets a star's animation drive the popup: enabling the star plays "Show", whose three timed
 * events reach the popup through the relay's methods, which do nothing when no popup is set.
 */
#include "ui/result/ResultStarAni.h"

#include "platform/anim/Animator.h"
#include "platform/anim/AnimatorState.h"
#include "platform/object/GameObject.h"
#include "ui/result/GameResultPop.h"

void ResultStarAni::NextSartAni() {
    if (m_gameresultpop) m_gameresultpop->ResultStarNext();
}
void ResultStarAni::GoldPlusAni() {
    if (m_gameresultpop) m_gameresultpop->RewardGoldSetting(false);
}
void ResultStarAni::starEffect() {
    if (m_gameresultpop) m_gameresultpop->starEffect();
}

void ResultStarAni::Install(platform::GameObject* star, GameResultPop* pop) {
    if (!star) return;
    auto* relay = star->AddComponent<ResultStarAni>();
    relay->m_gameresultpop = pop;
    auto* ani = star->AddComponent<platform::Animator>();
    ani->AddState("Idle", 0.f);
    // Effect at 0.1, gold at 0.3 and next at 0.5 seconds; ResultStarNext is thus called 0.1
    // seconds before this star's state ends.
    ani->AddState("Show", Length)
        .AddEvent(EffectAt, [relay] { relay->starEffect(); })
        .AddEvent(GoldAt, [relay] { relay->GoldPlusAni(); })
        .AddEvent(NextAt, [relay] { relay->NextSartAni(); });
}

void ResultStarAni::OnEnable() {
    if (auto* ani = GetComponent<platform::Animator>()) ani->Play("Show");
}
