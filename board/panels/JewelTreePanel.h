#pragma once
#include <vector>

#include "board/panels/Panel.h"
#include "platform/time/Routine.h"

namespace platform {
class SpriteRenderer;
}

// A 2 x 2 jewel tree made by its top-left cell and shared by the other three. Each hit shows one more jewel; the
// fourth turns four plain pieces on the board into the stage's jewel-tree pieces. The tree refuses every hit
// (it takes no damage and stays for the whole stage) and answers a hit only when its jewel routine has ended.
class JewelTreePanel : public Panel {
public:
    static constexpr int JewelMax = 4;

    // Jewels shown (0 to 4).
    int JewelCnt = 0;
    // The four jewel sprites, children of the tree (set on the template).
    std::vector<platform::SpriteRenderer*> m_ListJewel;
    // The jewel routine runs.
    bool isCo_Jewel = false;

    void Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) override;
    // Refused at once while the jewel routine runs; otherwise starts it, and it answers `complete` when it ends.
    void Brust(Board* arroundRoot, Complete complete) override;
    // No jewel shown.
    void Jewel_Init();

private:
    platform::Routine Co_Jewel(Complete complete);
};
