#pragma once
#include "board/items/Item.h"

// The rainbow (clears a colour) piece.
class RainbowItem : public Item {};
