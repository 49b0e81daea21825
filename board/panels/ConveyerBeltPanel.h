#pragma once
#include <functional>

#include "board/panels/Panel.h"
#include "core/data/ConveyerBeltInfo.h"

// One conveyer-belt cell, kept beside the cell's stack; an `End` belt links back to its `Start`.
class ConveyerBeltPanel : public Panel {
public:
    ConveyerBeltInfo m_ConveyerBeltInfo;
    // For a `Start` belt: the cell of the `End` belt with the same index (null when none).
    Board* EndBoard = nullptr;
    // Reads the belt record from `addInfo` (a record that does not parse keeps the defaults).
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;

    // One belt turn: prepares the move at `conveyerBeltSpeed`, moves the pieces (reporting through `complete`
    // once), and ends the turn.
    virtual void ConveyerBeltInItSetting(float conveyerBeltSpeed);
    virtual void ConveyerBeltMove(std::function<void()> complete);
    virtual void ConveyerBeltStop();
};
