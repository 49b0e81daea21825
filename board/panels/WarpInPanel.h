#pragma once
#include "board/panels/Panel.h"

// The edge marker of a warp entry; takes every hit without change.
class WarpInPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override {
        Panel::Init(board, type, defence, value, addInfo);
        SetSprite(defence);
    }
    void Brust(Board* /*arroundRoot*/, Complete complete) override {
        if (complete) complete(true, this);
    }
};
