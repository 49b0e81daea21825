#pragma once
#include "board/items/Item.h"

// The bonus-time cross piece.
class BonusCrossItem : public Item {};
