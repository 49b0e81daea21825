/*
 * Counts arrivals by cell index so that a walk caught in a loop ends.
 */
#include "board/gravity/DropVisits.h"

#include "board/Board.h"

bool DropVisits::Arrive(const Board* cell) {
    const int i = cell->Index();
    // A cell outside the table is never counted and never refused.
    if (i < 0 || i >= Cells) return true;
    int16_t& a = arrivals[static_cast<size_t>(i)];
    // With Limit 811, arrivals 1 to 812 pass and the 813th is refused; the stored value stops at
    // 812.
    if (a > Limit) return false;
    ++a;
    return true;
}

int DropVisits::operator[](const Board* cell) const {
    const int i = cell->Index();
    if (i < 0 || i >= Cells) return 0;
    const int a = arrivals[static_cast<size_t>(i)];
    return a > 0 ? a - 1 : 0;
}
