#pragma once
#include "core/pool/BaseRestore.h"
#include "platform/anim/Animator.h"

// An effect that, when shown, replays its animator's current state from the beginning and gives itself back to
// the pool once that state has played through.
class AnimatorRestore : public BaseRestore {
public:
    platform::Animator* m_Animator = nullptr;
    platform::Animator::StateInfo m_AnimStateInfo;

protected:
    void Awake() override;
    void OnEnable() override;
};
