#pragma once
#include "board/items/CountedItem.h"

// The chameleon: takes another colour in play once per move.
class ChameleonItem : public CountedItem<ChameleonItem> {
public:
    // Seconds the change frames take after skipping `skipframe` frames (no frames yet: 0).
    virtual float GetAnimTime(int /*skipframe*/) const { return 0.f; }
    // Plays the change frames of the current colour forwards, then backwards in the new colour.
    virtual void Animation_Change(int /*skipframe*/) {}
    virtual void Animation_Change_Reverse(int /*skipframe*/) {}
};
