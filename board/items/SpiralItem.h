#pragma once
#include "board/items/CountedItem.h"

// The colourless spiral collectible.
class SpiralItem : public CountedItem<SpiralItem> {};
