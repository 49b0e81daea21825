#pragma once
#include "board/items/Item.h"

// The bomb piece.
class BombItem : public Item {};
