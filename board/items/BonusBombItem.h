#pragma once
#include "board/items/Item.h"

// The bonus-time bomb piece.
class BonusBombItem : public Item {};
