#pragma once
#include "board/items/Item.h"

// The mystery piece: turns into a drawn outcome after its burst.
class MysteryItem : public Item {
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
