#pragma once
#include <vector>

#include "engine/steps/BaseStep.h"

class Board;

// Once per player move: ice cream spreads onto a neighbouring plain piece when either of the stage's intervals
// has passed without a hit on ice cream.
class IceCreamStep : public BaseStep {
public:
    static constexpr float GrowTime = 0.5f;
    static constexpr float GrowFrom = 0.25f;

    // Both intervals and the hit flag start clear.
    void Step_Init() override;
    // Counts the move, spreads once when an interval is due, then hands on to the belts.
    void Step_Play() override;

    // The neighbours (top, bottom, left, right) of `board` that ice cream may cover.
    std::vector<Board*> GetCopyPossibleNeighbor(Board* board) const;
    // A plain piece that may burst now, under layers that may all be destroyed, on a cell without a belt.
    static bool isCopyPossible(const Board* cell);

    int IceCream_Interval = 0;
    int IceCreamCreator_Interval = 0;

private:
    void Spread();
};
