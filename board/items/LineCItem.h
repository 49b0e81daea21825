#pragma once
#include "board/items/Item.h"

// The cross (both diagonals and lines) piece.
class LineCItem : public Item {};
