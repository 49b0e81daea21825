#pragma once
#include "board/items/Item.h"

// The chameleon: takes another colour in play once per move.
class ChameleonItem : public Item {
public:
    // Active copies of the kind (pieces on the board, bursting ones included).
    static inline int m_Count = 0;

    // Seconds the change frames take after skipping `skipframe` frames (no frames yet: 0).
    virtual float GetAnimTime(int /*skipframe*/) const { return 0.f; }
    // Plays the change frames of the current colour forwards, then backwards in the new colour.
    virtual void Animation_Change(int /*skipframe*/) {}
    virtual void Animation_Change_Reverse(int /*skipframe*/) {}

protected:
    void OnEnable() override { ++m_Count; }
    void OnDisable() override {
        Item::OnDisable();
        --m_Count;
    }
};
