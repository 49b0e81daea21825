#pragma once
#include "board/items/Item.h"

// The column line piece.
class LineYItem : public Item {};
