#pragma once
#include "core/anim/WorldObjectAnimation.h"

// A flip about the vertical axis: the object turns its back (180 degrees) and, the next cycle, its front (0).
// Seen edge-on by the flat view, the turn shows as the object's width narrowing and widening mirrored.
class Reverse : public WorldObjectAnimation {
public:
    // Pause between two looping cycles, and the time before and of each turn.
    float DelayTime = 1.f;
    float RepeatTime = 0.1f;

    bool IsPlay() const override { return m_IsPlay; }
    void Actor() override;
    // The turn about the vertical axis in degrees, in [0, 360).
    float localEulerY() const;
    void SetLocalEulerY(float degrees);

protected:
    void Awake() override;

private:
    platform::Routine Cycle();

    float angleY = 0;
    float widthScale = 1;   // the object's X scale when facing front
};
