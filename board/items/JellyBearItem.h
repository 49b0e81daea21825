#pragma once
#include "board/items/Item.h"

// The jelly bear piece.
class JellyBearItem : public Item {};
