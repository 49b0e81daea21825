#pragma once
#include "board/items/CountedItem.h"

// A food piece, collected at a food exit.
class FoodItem : public CountedItem<FoodItem> {};
