#pragma once
#include "board/StageState.h"
#include "board/items/Item.h"

// A piece kind that keeps a class-wide count of its active copies (pieces on the board, bursting ones included):
// raised when a pooled copy is shown, lowered when it is hidden; part of the stage's state.
template <class Kind>
class CountedItem : public Item {
public:
    static inline int& m_Count = StageState::Current().counts[StageState::CountSlot()];

protected:
    void OnEnable() override { ++m_Count; }
    void OnDisable() override {
        Item::OnDisable();
        --m_Count;
    }
};
