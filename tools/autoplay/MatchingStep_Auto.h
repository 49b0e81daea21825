#pragma once
#include <vector>

#include "engine/steps/MatchingStep.h"

// The matching step of the auto-play tester: the live match, special-piece and merge rules, unseen and silent.
// Each frame it delivers food, fills the board by the instant gravity (three passes, the drop-start cells in a
// fresh random order each time), matches, and hands on to the time bombs once nothing bursts, drops or was
// delivered.
class MatchingStep_Auto : public MatchingStep {
public:
    MatchingStep_Auto() { instant = true; }

    // A food piece was delivered in the current frame.
    bool isCheckFood = false;

    void Step_Process() override;
    // Delivers every settled food piece standing on a food exit and notes the delivery.
    void CheckFood() override;
    // One instant gravity pass from every drop-start cell of the driver, in random order.
    void Drop() override;
    // Drops the piece reference of the first cell (in index order) whose piece names another cell; true when every
    // link agrees.
    bool LinkCheck();
    // The order of the drop-start cells in the last pass.
    const std::vector<Board*>& DropOrder() const { return m_DropOrder; }

private:
    std::vector<Board*> m_DropOrder;
};
