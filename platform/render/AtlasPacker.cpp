/*
 * Hands out places in a page by rows. Place tries free gaps in rows of the same height class, then
 * opens a new row below the last, and finally reuses an empty taller row; Free puts the gap back
 * in x order and merges it.
 */
#include "platform/render/AtlasPacker.h"

#include <algorithm>

namespace platform {

int AtlasPacker::HeightClass(int h) {
    // Steps of an eighth (at least 4 rows), so lines of nearby heights share rows without much waste.
    const int step = std::max(4, h / 8);
    // Rounds up to a multiple of the step: height 50 has step 6 and gives 54, height 20 has step 4
    // and stays 20.
    return (h + step - 1) / step * step;
}

bool AtlasPacker::TakeFrom(Shelf& shelf, int w, Slot& out) {
    for (size_t i = 0; i < shelf.free.size(); ++i) {
        Span& s = shelf.free[i];
        if (s.w < w) continue;
        out = {s.x, shelf.y, w, shelf.h};
        s.x += w;
        s.w -= w;
        if (s.w == 0) shelf.free.erase(shelf.free.begin() + static_cast<long>(i));
        // Counts the full row height, as Free does when it subtracts.
        used += static_cast<long long>(w) * shelf.h;
        return true;
    }
    return false;
}

bool AtlasPacker::Place(int w, int h, Slot& out) {
    if (w <= 0 || h <= 0 || w > pageWidth || h > pageHeight) return false;
    // Capped, because rounding up could pass the page height although h itself fits.
    const int cls = std::min(HeightClass(h), pageHeight);
    for (Shelf& shelf : shelves)
        if (shelf.h == cls && TakeFrom(shelf, w, out)) return true;
    if (top + cls <= pageHeight) {
        shelves.push_back({top, cls, {{0, pageWidth}}});
        top += cls;
        return TakeFrom(shelves.back(), w, out);
    }
    // A wholly free row of a taller class: the lowest such row changes class.
    Shelf* best = nullptr;
    for (Shelf& shelf : shelves) {
        const bool empty = shelf.free.size() == 1 && shelf.free[0].w == pageWidth;
        if (empty && shelf.h >= cls && (!best || shelf.h < best->h)) best = &shelf;
    }
    // The row keeps its own height, so out.h may be larger than cls.
    return best && TakeFrom(*best, w, out);
}

void AtlasPacker::Free(const Slot& slot) {
    auto shelf = std::find_if(shelves.begin(), shelves.end(), [&](const Shelf& s) { return s.y == slot.y; });
    if (shelf == shelves.end() || slot.w <= 0) return;
    std::vector<Span>& free = shelf->free;
    auto at = std::lower_bound(free.begin(), free.end(), slot.x, [](const Span& s, int x) { return s.x < x; });
    at = free.insert(at, {slot.x, slot.w});
    used -= static_cast<long long>(slot.w) * shelf->h;
    // Joined with the free neighbours on either side.
    if (at + 1 != free.end() && at->x + at->w == (at + 1)->x) {
        // With free spans 0-10 and 30-100, giving back 10-30 first grows to 10-100, then joins the
        // left one as 0-100.
        at->w += (at + 1)->w;
        free.erase(at + 1);
    }
    if (at != free.begin() && (at - 1)->x + (at - 1)->w == at->x) {
        (at - 1)->w += at->w;
        free.erase(at);
    }
}

}  // namespace platform
