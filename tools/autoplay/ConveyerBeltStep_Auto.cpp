#include "tools/autoplay/ConveyerBeltStep_Auto.h"

#include <vector>

#include "board/Board.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "engine/MatchManager.h"

void ConveyerBeltStep_Auto::Step_Play() {
    if (Board::m_ListConveyerBeltPanel.empty()) {
        MatchMgr->SetStep(StepType::Chameleon);
        return;
    }
    // Over a copy: the moves may change the belt list.
    const std::vector<ConveyerBeltPanel*> belts = Belts();
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting(AutoBeltSpeed);
    // Nothing is waited for: the belts are stopped on the next frame.
    MoveCnt = 0;
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltMove([] {});
}
