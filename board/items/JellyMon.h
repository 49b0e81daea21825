#pragma once
#include "board/items/Item.h"

// The jelly monster: eats the pieces of the matches it takes part in until it is full.
class JellyMon : public Item {
public:
    static constexpr int MaxEatCnt = 11;

    int m_EatCnt = 0;
    // An eating animation may be running.
    bool EatAnim = true;

    // Full once it has eaten MaxEatCnt pieces.
    bool m_IsFull() const { return m_EatCnt >= MaxEatCnt; }
    // Counts one eaten piece.
    void EatCount() { ++m_EatCnt; }
    // Starts the eating animation.
    virtual void Animation_Eat() { EatAnim = true; }
    // A fresh monster has eaten nothing.
    void Init(Board* board, ItemType type, ColorType color, int val, bool copy) override;
};
