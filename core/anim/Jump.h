#pragma once
#include "core/anim/WorldObjectAnimation.h"
#include "platform/math/Vector3.h"
#include "platform/object/Ref.h"

class Spring;

// A hop with a squash before and after; needs a `Spring` on the same object and does nothing without one.
class Jump : public WorldObjectAnimation {
public:
    int UpMove = 10;
    int DownMove = 10;
    float DelayTime = 0.2f;
    float RepeatTime = 0.6f;
    // The moves land on whole units.
    bool Snapping = false;

    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

protected:
    void Awake() override;
    void OnSwitchedOff() override;

private:
    platform::Routine Cycle();
    void Squash();

    platform::Ref<Spring> spring;
    platform::Vector3 m_StartPos;
    bool remembered = false;
};
