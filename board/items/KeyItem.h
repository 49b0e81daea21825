#pragma once
#include "board/items/Item.h"

// The key: opens one defence of every bottle cage when it bursts.
class KeyItem : public Item {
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
