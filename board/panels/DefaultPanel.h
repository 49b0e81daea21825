#pragma once
#include "board/panels/Panel.h"

// The floor of a full cell: a checkerboard of two floor sprites.
class DefaultPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Shows floor sprite (X - Y) & 1 of its cell.
    void SetSprite(int defence) override;
};
