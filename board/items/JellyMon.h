#pragma once
#include "board/items/Item.h"

// The jelly monster: eats the pieces of the matches it takes part in until it is full, and when full lands on a
// cell the player taps.
class JellyMon : public Item {
public:
    static constexpr int MaxEatCnt = 11;

    int m_EatCnt = 0;
    // An eating animation may be running.
    bool EatAnim = true;
    // The selected full jelly monster, and whether one is flying.
    static inline JellyMon* m_BurstJellyMon = nullptr;
    static inline bool JellyMon_Fly = false;

    // Full once it has eaten MaxEatCnt pieces.
    bool m_IsFull() const { return m_EatCnt >= MaxEatCnt; }
    // Counts one eaten piece.
    void EatCount() { ++m_EatCnt; }
    // Starts the eating animation.
    virtual void Animation_Eat() { EatAnim = true; }
    // A fresh monster has eaten nothing.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;

    // The landing choice of a tap in jelly-monster mode on the piece of `bd` (the landing itself arrives with the
    // jelly monster's own rules).
    static void JellyMonDrop(Board* /*bd*/) {}
};
