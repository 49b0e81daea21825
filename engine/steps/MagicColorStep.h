#pragma once
#include <functional>

#include "engine/steps/BaseStep.h"

class Board;

// Once per player move: the coloured piece of every magic-colour cell spins into another colour in play.
class MagicColorStep : public BaseStep {
public:
    using Complete = std::function<void()>;
    static constexpr float HalfSpin = 0.3f;

    void Step_Init() override;
    void Step_Play() override;
    // Hands on to the bears when every spin has ended.
    void Step_Process() override;
    // Spins the piece of `board` out, recolours it, spins it back and marks the cell for matching; then `complete`
    // (instant: recoloured at once, no spin, the mark and `complete` on the next tween update).
    virtual void MagicColorAbility(Board* board, Complete complete);

    int AnimCnt = 0;
};
