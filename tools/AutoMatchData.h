#pragma once

class Item;

// One move chosen by the auto-play tester: the two pieces to swap.
struct AutoMatchData {
    Item* SwapA = nullptr;
    Item* SwapB = nullptr;
};
