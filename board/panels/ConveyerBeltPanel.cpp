#include "board/panels/ConveyerBeltPanel.h"

#include "core/data/DataManager.h"

void ConveyerBeltPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    EndBoard = nullptr;
    m_ConveyerBeltInfo = DataManager::Deserialize<ConveyerBeltInfo>(addInfo).value_or(ConveyerBeltInfo{});
}
