/*
 * Pairs an ordered list with one flag per cell index, so clearing resets just the members' flags.
 */
#include "tools/autoplay/BoardSet.h"

#include <algorithm>

#include "board/Board.h"

namespace {
bool Indexed(const Board* bd) { return bd && bd->Index() >= 0 && bd->Index() < MatchDefine::CellCount; }
}  // namespace

void BoardSet::push_back(Board* bd) {
    order.push_back(bd);
    if (Indexed(bd)) in[static_cast<size_t>(bd->Index())] = true;
}

void BoardSet::clear() {
    for (const Board* bd : order)
        if (Indexed(bd)) in[static_cast<size_t>(bd->Index())] = false;
    order.clear();
}

bool BoardSet::contains(const Board* bd) const {
    if (Indexed(bd)) return in[static_cast<size_t>(bd->Index())];
    // Cells without a valid index have no flag and are searched for in the list.
    return std::find(order.begin(), order.end(), bd) != order.end();
}
