#pragma once
#include "board/items/CountedItem.h"

// The time bomb: counts down once per move; at zero the stage is lost.
class TimeBombItem : public CountedItem<TimeBombItem> {};
