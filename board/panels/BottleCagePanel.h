#pragma once
#include "board/panels/Panel.h"

class KeyItem;

// A bottle cage opened by keys.
class BottleCagePanel : public Panel {
public:
    // Keys.
    // A key of `key`'s colour flies from its cell to this cage, which loses one defence.
    virtual void BottleBurst(KeyItem* key);
};
