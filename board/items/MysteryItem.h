#pragma once
#include "board/items/CountedItem.h"
#include "platform/time/Routine.h"

// The mystery piece: turns into a drawn outcome after its burst (the cell draws it).
class MysteryItem : public CountedItem<MysteryItem> {
public:
    // Plays its burst effect (m_BrustEffect) and "combo1" (m_BrustSound), then reports completion.
    void Brust(Complete complete) override;
    // Reports completion on its first step; the partner kind is not kept (no combination report).
    void CombineBrust(ItemType combinetype, Complete complete) override;

private:
    platform::Routine Co_Brust(Complete complete);
};
