#pragma once
#include "board/panels/Panel.h"

// The food-exit marker of a cell.
class FoodArvPanel : public Panel {
public:
    // A reused copy starts at its normal size.
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // A squash-and-stretch of the marker (about 0.9 s) when a food piece has arrived on it.
    virtual void ArvAnim();
};
