#include "board/panels/Panel.h"

void Panel::Init(Board* board, PanelType type, int defence, int value, const std::string& /*addInfo*/) {
    SetVisible(true);
    m_Board = board;
    m_PanelType = type;
    Defence = defence;
    Value = value;
}

void Panel::Brust(Board* /*arroundRoot*/, Complete complete) {
    if (complete) complete(false, this);
}

void Panel::SetSprite(int defence) {
    if (defence > 0 && static_cast<int>(List_Sprite.size()) >= defence) m_SpriteIndex = defence - 1;
}

void Panel::SetVisible(bool /*visible*/) {}
