#pragma once
#include <functional>
#include <vector>

#include "engine/steps/MatchingStep.h"

// The matching step of the auto-play tester: each frame it delivers food, fills the board by the instant gravity
// (three passes, the drop-start cells in a fresh random order each time), matches, and hands on to the time
// bombs once nothing bursts, drops or was delivered.
class MatchingStep_Auto : public MatchingStep {
public:
    // Seconds the display copies of a merge into a special piece stay before the change, and again after it.
    static constexpr float GatherPause = 0.1f;
    // Seconds the display copies eaten by a jelly monster stay.
    static constexpr float EatPause = 0.15f;
    // Destroy delay of the pieces a jelly monster eats.
    static constexpr float EatDestoryTime = 0.5f;

    // A food piece was delivered in the current frame.
    bool isCheckFood = false;

    void Step_Init() override;
    void Step_Play() override {}
    void Step_Process() override;
    // Delivers every settled food piece standing on a food exit and notes the delivery.
    void CheckFood() override;
    // One instant gravity pass from every drop-start cell of the driver, in random order.
    void Drop() override;
    // The live special-piece rule, without the merge sounds.
    bool SpecailItemCondition(Board* bd, ItemType type, std::vector<Board*>& list_x, std::vector<Board*>& list_y) override;
    // Marks the pieces merged into `bd` (or eaten by the first hungry jelly monster of the list) and lends still
    // display copies for the time of the merge.
    void specialEffect(Board* bd, const std::vector<Board*>& list_b, std::function<void()> action) override;
    // Drops the piece reference of the first cell (in index order) whose piece names another cell; true when every
    // link agrees.
    bool LinkCheck();
    // The order of the drop-start cells in the last pass.
    const std::vector<Board*>& DropOrder() const { return m_DropOrder; }

private:
    // The board is still moving: a cell bursts, has layer hits pending or a drop running.
    bool Busy() const;
    std::vector<Board*> m_DropOrder;
};
