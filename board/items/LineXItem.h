#pragma once
#include "board/items/Item.h"

// The row line piece.
class LineXItem : public Item {};
