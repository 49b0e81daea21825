/*
 * Actor starts one coroutine that waits, moves the object down, moves it back up and plays the
 * effect. The moves are relative, so UpMove and DownMove must match for the object to end where it
 * began. Switching off restores the position remembered in Awake.
 */
#include "core/anim/Dounce.h"

#include "core/anim/AnimationManager.h"
#include "core/anim/MyTweenerActor.h"
#include "platform/object/Templates.h"
#include "platform/object/Transform.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"
#include "platform/widgets/tweeners/UITweener.h"

using platform::WaitSeconds;

void Dounce::Awake() {
    m_StartPos = transform()->localPosition();
    remembered = true;
}

void Dounce::OnFirstRun() {
    if (Effect) return;
    MyTweenerActor* shared = AnimationManager::FindEffectActor(EffectName);
    if (!shared) return;
    // A looping bounce would keep the shared actor to itself, so it asks for a copy under this
    // object.
    Effect = IsLoop ? AnimationManager::CopyEffectActor(*shared, transform()) : shared;
}

void Dounce::Actor() {
    // m_IsPlay is still false during the random start delay, so starting blocks a second coroutine
    // in that time.
    if (!CanRun() || m_IsPlay || starting) return;
    StartCoroutine(Cycle());
}

float Dounce::Pause() const { return RandomStartDelay ? platform::Random::Range(0.f, m_DelayTime) : m_DelayTime; }

platform::Routine Dounce::Cycle() {
    if (RandomStartDelay) {
        starting = true;
        co_await WaitSeconds(platform::Random::Range(0.f, RepeatTime + m_DelayTime));
        starting = false;
    }
    m_IsPlay = true;
    while (true) {
        co_await WaitSeconds(Pause());
        // The up move is not waited for where it starts; this wait gives it time to finish before
        // the next down move.
        co_await WaitSeconds(RepeatTime);
        m_Move = platform::TransformTweens::LocalMoveY(transform(), -MoveMultiply * DownMove, RepeatTime);
        m_Move.SetRelative().SetSnapping(Snapping).SetTarget(TweenTarget());
        co_await WaitSeconds(RepeatTime);
        m_Move = platform::TransformTweens::LocalMoveY(transform(), MoveMultiply * UpMove, RepeatTime);
        m_Move.SetRelative().SetSnapping(Snapping).SetTarget(TweenTarget());
        PlayEffect();
        if (!IsLoop) break;
    }
    m_IsPlay = false;
}

void Dounce::PlayEffect() {
    MyTweenerActor* effect = Effect.Get();
    if (!effect || effect->IsPlay()) return;
    // The effect is stretched to a pause plus one move, 0.1 + 1 = 1.1 seconds by default. With
    // random pauses this is a fresh draw, not the pause of the next bounce.
    effect->RepeatTime = Pause() + RepeatTime;
    for (const auto& ref : effect->Tweeners) {
        if (platform::UITweener* t = ref.Get()) t->duration = effect->RepeatTime;
    }
    effect->Size = EffectSize;
    platform::Transform* t = effect->transform();
    t->SetParent(transform(), false);
    t->SetLocalPosition(platform::Vector3::zero());
    t->SetLocalEulerZ(0);
    t->SetLocalScale(platform::Vector3::one());
    effect->Actor();
}

void Dounce::OnSwitchedOff() {
    starting = false;
    // Before Awake there is no remembered position to restore.
    if (remembered) transform()->SetLocalPosition(m_StartPos);
}
