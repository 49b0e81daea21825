/*
 * Starts every belt in one step call, then stops them and passes the turn to the chameleon step.
 */
#include "tools/autoplay/ConveyerBeltStep_Auto.h"

#include <vector>

#include "board/Board.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "engine/MatchManager.h"

namespace {
// Takes the belts that still exist, skipping references whose panel is gone.
std::vector<ConveyerBeltPanel*> Belts() {
    std::vector<ConveyerBeltPanel*> out;
    for (const auto& b : Board::m_ListConveyerBeltPanel)
        if (ConveyerBeltPanel* belt = b.Get()) out.push_back(belt);
    return out;
}
}  // namespace

void ConveyerBeltStep_Auto::Step_Play() {
    if (Board::m_ListConveyerBeltPanel.empty()) {
        MatchMgr->SetStep(StepType::Chameleon);
        return;
    }
    // Over a copy: the moves may change the belt list.
    const std::vector<ConveyerBeltPanel*> belts = Belts();
    // All belts are prepared before the first one moves.
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltInItSetting(AutoBeltSpeed);
    // The empty callback means no move reports back.
    for (ConveyerBeltPanel* belt : belts) belt->ConveyerBeltMove([] {});
}

void ConveyerBeltStep_Auto::Step_Process() {
    if (MoveCnt > 0) return;
    for (ConveyerBeltPanel* belt : Belts()) belt->ConveyerBeltStop();
    MatchMgr->SetStep(StepType::Chameleon);
}
