#pragma once
#include "board/items/Item.h"
#include "platform/time/Routine.h"

// The bonus-time bomb: hits its four straight neighbours; never combines.
class BonusBombItem : public Item {
public:
    // Seconds between the start of its blast and its completion.
    static constexpr float BrustTime = 0.3f;
    // Starts its blast on the runner and reports completion BrustTime later.
    void Brust(Complete complete) override;

private:
    platform::Routine Co_Brust(Complete complete);
};
