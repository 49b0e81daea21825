/*
 * The first run resolves EffectName to an actor, and Actor then moves it to the pivot and starts
 * it. Until a name resolves, Actor does nothing.
 */
#include "core/anim/EffectActpr.h"

#include "core/anim/AnimationManager.h"
#include "core/anim/MyTweenerActor.h"
#include "platform/object/Transform.h"

void EffectActpr::OnFirstRun() {
    MyTweenerActor* shared = AnimationManager::FindEffectActor(EffectName);
    if (!shared) return;
    // A looping effect asks for its own copy, so that the shared actor stays free for others.
    MyTweenerActor* actor = IsLoop ? AnimationManager::CopyEffectActor(*shared, transform()) : shared;
    actor->IsLoop = IsLoop;
    AnimationActor = actor;
}

bool EffectActpr::IsPlay() const {
    const MyTweenerActor* actor = AnimationActor.Get();
    return actor ? actor->IsPlay() : m_IsPlay;
}

void EffectActpr::Actor() {
    MyTweenerActor* actor = AnimationActor.Get();
    if (!actor || actor->IsPlay()) return;
    platform::GameObject* pivot = Pivot.Get();
    platform::Transform* t = actor->transform();
    // A shared actor may come from another borrower's pivot, so its local placement is reset each
    // time.
    t->SetParent(pivot ? pivot->transform() : transform(), false);
    t->SetLocalPosition(platform::Vector3::zero());
    t->SetLocalEulerZ(0);
    t->SetLocalScale(platform::Vector3::one());
    actor->Actor();
}
