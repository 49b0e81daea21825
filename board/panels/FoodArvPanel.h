#pragma once
#include "board/panels/Panel.h"

// The food-exit marker of a cell.
class FoodArvPanel : public Panel {
public:
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override {
        Panel::Init(board, type, defence, value, addInfo);
        SetSprite(defence);
    }
    // The exit's squash animation when it takes a food piece.
    virtual void ArvAnim() {}
};
