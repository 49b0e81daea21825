#pragma once
#include <functional>
#include <vector>

#include "engine/steps/BaseStep.h"

class Board;
class Item;

// Once per player move: every jelly bear swaps with the piece above it, and a bear with nothing above leaves
// the board as a plain piece; once the bear goal is met every bear becomes a plain piece. The step always lasts
// until the next frame.
class BearJumpStep : public BaseStep {
public:
    using Complete = std::function<void()>;
    static constexpr float FrontOffset = 0.3f;
    static constexpr float JumpTime = 0.5f;

    void Step_Init() override;
    void Step_Play() override;
    // Hands on to the bear spawn when every hop has ended.
    void Step_Process() override;
    // The bear of `board` and the piece of `top` change cells at once; the hop is then animated (instant: not
    // at all) and `complete` runs with both cells marked for matching.
    virtual void JellyBearJump(Board* board, Board* top, Complete complete);

    std::vector<Item*> Bears;
    int JumpCnt = 0;
    Board* board = nullptr;
    Board* top_board = nullptr;
};
