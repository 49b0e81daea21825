#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "core/data/MatchDefine.h"

class Board;

// Cells in the order they joined, with a membership test that needs no search (the player's scored sets are asked
// about cells many times per candidate).
class BoardSet {
public:
    void push_back(Board* bd);
    void clear();
    bool contains(const Board* bd) const;
    size_t size() const { return order.size(); }
    bool empty() const { return order.empty(); }
    std::vector<Board*>::const_iterator begin() const { return order.begin(); }
    std::vector<Board*>::const_iterator end() const { return order.end(); }

private:
    std::vector<Board*> order;
    std::array<bool, MatchDefine::CellCount> in{};
};
