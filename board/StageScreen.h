#pragma once

class Board;

// The board's side of the in-stage screen (which lives above the board): a booster used on a tapped cell and
// the jelly monster's drop hint. The screen sets Instance when it comes up and clears it when destroyed.
class StageScreen {
public:
    static inline StageScreen* Instance = nullptr;

    // Uses the armed booster on the tapped cell.
    virtual void CashItemUse(Board* board) = 0;
    // Shows or hides the blocker and the jelly-monster hint together.
    virtual void JellyMon_Select(bool var) = 0;

protected:
    ~StageScreen() = default;
};
