#pragma once
#include <optional>
#include <utility>

class Item;

// The stage's side of the instant tester (the auto-play balancing player, which lives above the stage). While
// one is set, cells, pieces and steps skip their waits and effects, and the stage driver asks it for the next
// swap instead of offering a hint. The tester sets Instance when it comes up and clears it when destroyed.
class StageTester {
public:
    static inline StageTester* Instance = nullptr;
    // True while a tester plays the stage.
    static bool Instant() { return Instance != nullptr; }

    // The swap to play now, chosen on the current board, or none.
    virtual std::optional<std::pair<Item*, Item*>> NextSwap() = 0;
    // A kept swap or a combination was played: the pending candidates and refused moves are forgotten.
    virtual void MachDataClear() = 0;
    // The stage put a swap back: it is not offered again on this board.
    virtual void MoveRefused(const Item* a, const Item* b) = 0;

protected:
    ~StageTester() = default;
};
