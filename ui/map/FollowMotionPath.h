#pragma once
#include "platform/object/Component.h"
#include "platform/object/Ref.h"

class MotionPath;

// Moves its object along a road at a constant speed (world units a second; a negative speed runs backwards),
// stepped at a fixed rate, facing along the road.
class FollowMotionPath : public platform::Component {
public:
    static constexpr float FixedStep = 0.02f;

    platform::Ref<MotionPath> motionPath;
    float startPosition = 0;
    float speed = 1;
    bool loop = false;
    // The arc-length fraction reached.
    float uv = 0;

    void StageSetting() {}

protected:
    void Start() override;
    void Update() override;

private:
    // One fixed step; false once the road's end was passed without looping.
    bool FixedStepOnce();
    float pending = 0;
};
