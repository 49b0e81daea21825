#pragma once
#include "board/items/CountedItem.h"

// The key: opens one defence of every bottle cage when it bursts.
class KeyItem : public CountedItem<KeyItem> {};
