#pragma once
#include "board/items/CountedItem.h"

// The colourless donut collectible.
class DonutItem : public CountedItem<DonutItem> {};
