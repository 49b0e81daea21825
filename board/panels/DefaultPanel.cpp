/*
 * Picks the floor sprite from the cell's position, ignoring `defence`.
 */
#include "board/panels/DefaultPanel.h"

#include "board/Board.h"

void DefaultPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
}

void DefaultPanel::SetSprite(int /*defence*/) {
    // X 3, Y 1 gives 0; X 0, Y 1 gives -1 & 1 = 1.
    if (m_Board && m_SpriteRender) ShowSprite((m_Board->X - m_Board->Y) & 1);
}
