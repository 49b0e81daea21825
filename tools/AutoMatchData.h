#pragma once
#include <cstdint>
#include <vector>

#include "core/enums/ItemType.h"
#include "tools/autoplay/CombinType.h"

class Board;
class Item;

// One candidate move of the auto-play player: the two pieces to swap, what the swap is expected to make, and
// its scores (goal progress, bursts, urgency) with the look-ahead's mark.
struct AutoMatchData {
    Item* SwapA = nullptr;
    Item* SwapB = nullptr;
    // The piece kind the move should create: `Normal` for a plain line; combination candidates keep `Bomb`
    // (`Normal` for a rainbow with a plain piece).
    ItemType MatchingType = ItemType::Bomb;
    ::CombinType CombinType = ::CombinType::None;
    int32_t MissionWeight = 0;
    int32_t BurstCount = 0;
    // The cells a plain match bursts (empty for a combination).
    std::vector<Board*> BurstBoards;
    int32_t Priority = 0;
    bool NextCombin = false;

    AutoMatchData() = default;
    AutoMatchData(Item* swapA, Item* swapB) : SwapA(swapA), SwapB(swapB) {}
};
