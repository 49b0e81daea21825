#pragma once
#include "board/items/CountedItem.h"

// The jelly bear: climbs one cell per move and leaves the board at the top.
class JellyBearItem : public CountedItem<JellyBearItem> {};
