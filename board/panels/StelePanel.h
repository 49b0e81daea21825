#pragma once
#include "board/panels/Panel.h"

// A multi-cell stele; the origin cell creates it, the covered cells share it.
class StelePanel : public Panel {
public:
    // Links the cells the stele of shape `def` covers.
    void SetSteleBoards(int /*def*/) {}
};
