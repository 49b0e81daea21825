#pragma once
#include <functional>

#include "engine/steps/BaseStep.h"

class Board;

// Once per player move: every chameleon changes to another colour in play; the step waits for the animations.
class ChameleonStep : public BaseStep {
public:
    using Complete = std::function<void()>;
    // Pause between the end of the change frames and the new colour.
    static constexpr float ChangePause = 0.05f;
    static constexpr int SkipFrame = 1;

    void Step_Init() override;
    void Step_Play() override;
    // Hands on to the magic-colour cells when every recolour animation has ended.
    void Step_Process() override;
    // Plays the change on the chameleon of `board`, recolours it half-way and marks the cell for matching at the
    // end, then calls `complete` (instant: all within the call).
    virtual void ChameleonAbility(Board* board, Complete complete);

    Board* board = nullptr;
    int AnimCnt = 0;
};
