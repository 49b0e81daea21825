#include "board/items/JellyMon.h"

void JellyMon::Init(Board* board, ItemType type, ColorType color, int val, bool /*copy*/) {
    m_EatCnt = 0;
    Item::Init(board, type, color, val, false);
}
