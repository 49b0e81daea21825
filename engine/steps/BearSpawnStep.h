#pragma once
#include <functional>
#include <vector>

#include "engine/steps/BaseStep.h"

class Board;

// Once per player move: by the stage's interval and limit, one jelly bear appears on a drawn bear-start cell.
class BearSpawnStep : public BaseStep {
public:
    using Complete = std::function<void()>;
    static constexpr float GrowTime = 0.5f;

    void Step_Init() override;
    void Step_Play() override;
    // Hands on to the goal check once no spawn animation is pending.
    void Step_Process() override;
    // The new bear of `board` grows in; then the cell is marked for matching and `complete` runs.
    virtual void JellyBearSpawn(Board* board, Complete complete);

    std::vector<int> List_PanelIndex;
    int SpwanCnt = 0;
    int Bear_Interval = 0;

private:
    // The drawn start cell that takes the bear, or null when every candidate was skipped.
    Board* DrawStartCell();
};
