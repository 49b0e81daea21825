#pragma once
#include <functional>
#include <vector>

#include "board/StageState.h"
#include "core/enums/ItemType.h"
#include "engine/steps/BaseStep.h"
#include "platform/object/Ref.h"

class Board;
class JellyMon;

// The step that runs while the board moves after a move: each frame it delivers food, lets pieces fall, finds the
// new matches on the marked cells, decides the special piece each creates and where, starts the bursts, counts
// the cascade, and hands on to the stage-object steps once nothing bursts or falls.
class MatchingStep : public BaseStep {
public:
    MatchingStep();

    // Some match was found during the current frame.
    static inline bool& MatchBrust = StageState::Current().MatchBrust;
    // The settle test of the current frame passed.
    bool AllEnd = true;
    // The match under treatment touches jam.
    bool IsJamBoard = false;
    std::vector<Board*> list_x;
    std::vector<Board*> list_y;
    // Side mask of the last bomb test.
    int var = 0;
    bool m_IsJellyMon = false;
    platform::Ref<JellyMon> m_JellyMon;

    // Clears MatchBrust.
    void Step_Init() override;
    void Step_Play() override {}
    // Pauses while a special effect runs; otherwise food, drop, match, rings, combo and the settle test.
    void Step_Process() override;

    // Lets pieces fall along every drop-start chain, in the driver's list order.
    virtual void Drop();
    // Finds every shape among the marked cells of `boards` (the 81 cells in index order), marks their cells to
    // burst, spreads jam over matches that touch it, clears every mark and starts the bursts.
    virtual void CheckMatchCondition(std::vector<Board*>& boards);
    // True when the runs through `bd` form the shape of pass `type`; then `list_x` holds the whole match, the merge
    // animation has started (with its sound, unless instant) and the receiving cell's next piece is set.
    virtual bool SpecailItemCondition(Board* bd, ItemType type, std::vector<Board*>& list_x, std::vector<Board*>& list_y);
    // The merge animation of `list_b` into the piece of `bd` (none: only a hungry jelly monster eats), or into the
    // first jelly monster of the match when it is hungry; `action` (may be empty) runs in its middle. Instant, the
    // display copies stand still for the same pauses and the pieces merged into `bd` go at once.
    virtual void specialEffect(Board* bd, const std::vector<Board*>& list_b, std::function<void()> action);

protected:
    // After a frame that matched: counts the cascade on the driver and restarts the goal sequence; true when it did.
    bool CountCascade();
    // The board still moves: some cell bursts its piece, has layer hits pending or a drop running.
    bool Busy() const;
    // The board has settled: the combo banner, TimeBomb becomes current and every piece's warp count restarts.
    void Settle();

private:
    void EatInto(JellyMon* monster, const std::vector<Board*>& list_b);
    void GatherInto(Board* bd, const std::vector<Board*>& list_b, std::function<void()> action);
};
