#pragma once
#include "core/anim/WorldObjectAnimation.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"

// A swing about the view axis between RotateZ_Min and RotateZ_Max degrees.
class Rocking : public WorldObjectAnimation {
public:
    // The object that rocks; its own object when not set.
    platform::Ref<platform::GameObject> Terget;
    int RotateZ_Max = 10;
    int RotateZ_Min = -10;
    float DelayTime = 0.1f;
    // The pause before each swing and the time each swing takes.
    float RepeatTime = 1.f;

    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

protected:
    void Awake() override;
    void OnFirstRun() override;
    void OnSwitchedOff() override;

private:
    platform::Routine Cycle();

    platform::Vector3 m_StartPos;
    bool remembered = false;
};
