#pragma once
#include "board/items/Item.h"

// The mystery piece piece.
class MysteryItem : public Item {};
