#pragma once
#include "board/panels/Panel.h"

// The cover over one cell of a stele; its defence is the hits it takes. The last hit asks the stele whether every
// cover is gone.
class SteleHidePanel : public Panel {
public:
    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Takes one hit (refused once no defence is left), with its effect and sound.
    void Brust(Board* arroundRoot, Complete complete) override;
    // Asks the stele under this cover, if any, to check whether it is found.
    void CheckSteleClear();
};
