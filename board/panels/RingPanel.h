#pragma once
#include "core/enums/ColorType.h"
#include "board/panels/Panel.h"

// A ring that pulls a plain piece of its colour from a feeding cell.
class RingPanel : public Panel {
public:
    ColorType m_Color = ColorType::None;
    // The ring colour is carried in the defence.
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override {
        Panel::Init(board, type, defence, value, addInfo);
        m_Color = static_cast<ColorType>(defence);
    }
};
