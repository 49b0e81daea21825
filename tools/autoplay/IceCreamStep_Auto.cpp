/*
 * Grows ice cream into one neighbouring cell when enough turns have passed without any being
 * burst. Every path ends by setting the conveyor step, so the turn goes on whether or not
 * something grew.
 */
#include "tools/autoplay/IceCreamStep_Auto.h"

#include <string>
#include <vector>

#include "board/Board.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/tween/TransformTweens.h"

void IceCreamStep_Auto::Step_Play() {
    if (IceCreamPanel::m_Count <= 0 && IceCreamCreatorPanel::m_Count <= 0) {
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    // A burst since the last pass cancels growth and restarts both counts; the flag is cleared so
    // that it counts for one turn.
    if (IceCreamPanel::m_IceCreamBrust) {
        IceCream_Interval = IceCreamCreator_Interval = 0;
        IceCreamPanel::m_IceCreamBrust = false;
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    if (IceCreamPanel::m_Count >= 1) ++IceCream_Interval;
    if (IceCreamCreatorPanel::m_Count >= 1) ++IceCreamCreator_Interval;
    const Stage* stage = MatchMgr->m_CSD.get();
    // Growth waits only while both counts are below their limits. With limits 3 and 5, the third
    // counted turn grows, and both counts then restart, so the slower one loses its progress too.
    if (!stage ||
        (IceCream_Interval < stage->IceCream_Interval && IceCreamCreator_Interval < stage->IceCreamCreator_Interval)) {
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    IceCream_Interval = IceCreamCreator_Interval = 0;

    struct Candidate {
        Board* cell;
        int defence;
    };
    std::vector<Candidate> candidates;
    for (Board* cell : MatchMgr->m_ListBoard) {
        if (cell->IsPanelCage()) continue;
        for (const auto& layer : cell->m_ListPanel) {
            Panel* p = layer.Get();
            int defence = 0;
            if (dynamic_cast<IceCreamPanel*>(p)) defence = p->Defence;
            else if (dynamic_cast<IceCreamCreatorPanel*>(p)) defence = 1;
            else continue;
            // One entry per source and neighbour: a cell beside two sources is listed twice and is
            // twice as likely to be drawn. A copy takes the source panel's Defence, while a
            // creator always gives 1.
            for (Board* n : GetCopyPossibleNeighbor(cell)) candidates.push_back({n, defence});
        }
    }
    if (!candidates.empty()) {
        const Candidate drawn =
            candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
        if (drawn.defence <= 0) platform::Log::Error("이게머지? defence가 0인 아이스크림을 복사???");
        // The piece in the cell is removed before the block is placed there.
        drawn.cell->ItemDestroy();
        drawn.cell->GenPanel(PanelType::IceCream_Block, drawn.defence, 0, std::string());
        if (Panel* grown = drawn.cell->GetPanel(PanelType::IceCream_Block)) {
            platform::Transform* t = grown->transform();
            t->SetLocalScale({GrowFrom, GrowFrom, GrowFrom});
            platform::TransformTweens::Scale(t, 1.f, 0.f);
        }
        // The goal rises by the new block's layers, so a copy with defence 3 adds 3.
        if (MissionMgr) MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, drawn.defence);
    }
    MatchMgr->SetStep(StepType::ConveyerBelt);
}
