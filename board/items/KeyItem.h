#pragma once
#include "board/items/CountedItem.h"
#include "platform/time/Routine.h"

// The key: opens one defence of every bottle cage when it bursts.
class KeyItem : public CountedItem<KeyItem> {
public:
    // Plays its burst effect (m_BrustEffect) and "combo1" (m_BrustSound), sends itself to every bottle cage, then
    // reports completion.
    void Brust(Complete complete) override;
    // Sends the key to every bottle cage of the board, the last registered first.
    void BottleBurst();

private:
    platform::Routine Co_Brust(Complete complete);
};
