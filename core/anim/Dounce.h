#pragma once
#include <string>

#include "core/anim/WorldObjectAnimation.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"
#include "platform/tween/Tween.h"

class MyTweenerActor;

// A bounce: after a pause the object moves down, then back up while an optional effect plays under it.
class Dounce : public WorldObjectAnimation {
public:
    // The effect played on each bounce; when not set it is looked up by EffectName among the shared effects.
    platform::Ref<MyTweenerActor> Effect;
    std::string EffectName;
    float EffectSize = 1.f;
    int UpMove = 5;
    int DownMove = 5;
    float MoveMultiply = 1.f;
    // Pause before each bounce, and the time of each wait and move of it.
    float m_DelayTime = 0.1f;
    float RepeatTime = 1.f;
    // Start after a random wait and use random pauses (up to m_DelayTime).
    bool RandomStartDelay = false;
    // The moves land on whole units.
    bool Snapping = false;

    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

protected:
    void Awake() override;
    void OnFirstRun() override;
    void OnSwitchedOff() override;

private:
    platform::Routine Cycle();
    float Pause() const;
    void PlayEffect();

    platform::Vector3 m_StartPos;
    bool remembered = false;
    bool starting = false;   // waiting out the random start delay
    platform::Tween m_Move;
};
