#pragma once
#include "board/items/Item.h"

// The jelly bear: climbs one cell per move and leaves the board at the top.
class JellyBearItem : public Item {
public:
    // Active copies of the kind (pieces on the board, bursting ones included).
    static inline int m_Count = 0;

protected:
    void OnEnable() override { ++m_Count; }
    void OnDisable() override {
        Item::OnDisable();
        --m_Count;
    }
};
