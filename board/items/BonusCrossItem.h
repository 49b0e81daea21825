#pragma once
#include "board/items/Item.h"

// The bonus-time cross: hits its diagonal neighbours; never combines.
class BonusCrossItem : public Item {
public:
    // Starts its blast on the runner and reports completion at once.
    void Brust(Complete complete) override;
};
