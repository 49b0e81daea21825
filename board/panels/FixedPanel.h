#pragma once
#include "board/panels/Panel.h"

// A solid block that never holds a piece.
class FixedPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override {
        Panel::Init(board, type, defence, value, addInfo);
        SetSprite(defence);
    }
};
