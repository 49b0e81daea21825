#include "engine/steps/ConveyerBeltStep.h"

#include <vector>

#include "board/Board.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "engine/MatchManager.h"

std::vector<ConveyerBeltPanel*> ConveyerBeltStep::Belts() {
    std::vector<ConveyerBeltPanel*> out;
    for (const auto& b : Board::m_ListConveyerBeltPanel)
        if (ConveyerBeltPanel* belt = b.Get()) out.push_back(belt);
    return out;
}

void ConveyerBeltStep::Step_Play() {
    if (Board::m_ListConveyerBeltPanel.empty()) {
        MatchMgr->SetStep(StepType::Chameleon);
        return;
    }
    // Over a copy: the moves may change the belt list.
    const std::vector<ConveyerBeltPanel*> belts = Belts();
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting(beltSpeed);
    MoveCnt = 0;
    for (ConveyerBeltPanel* belt : belts) {
        // Instant, nothing is waited for: the belts are stopped on the next frame.
        if (instant) {
            belt->ConveyerBeltMove([] {});
            continue;
        }
        ++MoveCnt;
        belt->ConveyerBeltMove(WhileAlive([this] { --MoveCnt; }));
    }
}

void ConveyerBeltStep::Step_Process() {
    if (MoveCnt > 0) return;
    for (ConveyerBeltPanel* belt : Belts()) belt->ConveyerBeltStop();
    MatchMgr->SetStep(StepType::Chameleon);
}
