#include "board/panels/BottleCagePanel.h"

// Temporary: the cage's opening arrives with the bottle-cage rules; until then a key changes nothing.
void BottleCagePanel::BottleBurst(KeyItem* /*key*/) {}
