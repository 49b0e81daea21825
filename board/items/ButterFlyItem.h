#pragma once
#include "board/items/Item.h"

// The butterfly piece.
class ButterFlyItem : public Item {};
