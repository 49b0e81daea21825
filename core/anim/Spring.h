#pragma once
#include "core/anim/WorldObjectAnimation.h"
#include "platform/math/Vector3.h"

// A vertical squash: the Y scale dips to MinScale and comes back to MaxScale.
class Spring : public WorldObjectAnimation {
public:
    float MaxScale = 1.f;
    float MinScale = 0.9f;
    // Pause between two looping cycles, and the time of each half of the squash.
    float DelayTime = 0.f;
    float RepeatTime = 0.2f;

    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;

protected:
    void Awake() override;
    void OnSwitchedOff() override;

private:
    platform::Routine Cycle();

    platform::Vector3 m_StartScale;
    bool remembered = false;
};
