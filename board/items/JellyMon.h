#pragma once
#include "board/items/Item.h"

// The jelly monster: eats matched pieces and, when full, lands on a cell the player taps.
class JellyMon : public Item {
public:
    // The selected full jelly monster, and whether one is flying.
    static inline JellyMon* m_BurstJellyMon = nullptr;
    static inline bool JellyMon_Fly = false;

    // The landing choice of a tap in jelly-monster mode on the piece of `bd` (the landing itself arrives with the
    // jelly monster's own rules).
    static void JellyMonDrop(Board* /*bd*/) {}
};
