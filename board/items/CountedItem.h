#pragma once
#include "board/items/Item.h"

// A piece kind that keeps a class-wide count of its active copies (pieces on the board, bursting ones included):
// raised when a pooled copy is shown, lowered when it is hidden.
template <class Kind>
class CountedItem : public Item {
public:
    static inline int m_Count = 0;

protected:
    void OnEnable() override { ++m_Count; }
    void OnDisable() override {
        Item::OnDisable();
        --m_Count;
    }
};
