#pragma once
#include "board/panels/Panel.h"

// A magic-colour cell: gives its piece another colour once per move.
class MagicColorPanel : public Panel {
public:
    // Spins while set.
    bool IsRotate = false;
};
