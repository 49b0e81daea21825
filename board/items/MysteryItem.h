#pragma once
#include "board/items/CountedItem.h"

// The mystery piece: turns into a drawn outcome after its burst.
class MysteryItem : public CountedItem<MysteryItem> {};
