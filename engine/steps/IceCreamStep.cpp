/*
 * Counts moves between ice cream growths and, when a count reaches the stage's limit, turns one
 * random neighbouring piece into a new ice cream layer. Step_Play does all its work within one
 * call and leaves for the conveyer belts on every path; Spread collects the candidates, draws one
 * and reports the growth to the goals. The two counts last from move to move, while the hit flag
 * is a static shared with IceCreamPanel.
 */
#include "engine/steps/IceCreamStep.h"

#include <string>

#include "board/Board.h"
#include "board/items/NormalItem.h"
#include "board/panels/IceCreamCreatorPanel.h"
#include "board/panels/IceCreamPanel.h"
#include "core/data/Stage.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/tween/TransformTweens.h"

void IceCreamStep::Step_Init() {
    IceCream_Interval = 0;
    IceCreamCreator_Interval = 0;
    IceCreamPanel::m_IceCreamBrust = false;
}

void IceCreamStep::Step_Play() {
    if (IceCreamPanel::m_Count <= 0 && IceCreamCreatorPanel::m_Count <= 0) {
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    // A hit restarts both counts and skips this growth; clearing the flag lets the next move count
    // again.
    if (IceCreamPanel::m_IceCreamBrust) {
        IceCream_Interval = IceCreamCreator_Interval = 0;
        IceCreamPanel::m_IceCreamBrust = false;
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    if (IceCreamPanel::m_Count >= 1) ++IceCream_Interval;
    if (IceCreamCreatorPanel::m_Count >= 1) ++IceCreamCreator_Interval;
    const Stage* stage = MatchMgr->m_CSD.get();
    // One count at its limit is enough: with limits 3 and 5, the third counted move over ice cream
    // spreads even if no creator is on the board. Without a stage nothing grows.
    if (!stage ||
        (IceCream_Interval < stage->IceCream_Interval && IceCreamCreator_Interval < stage->IceCreamCreator_Interval)) {
        MatchMgr->SetStep(StepType::ConveyerBelt);
        return;
    }
    // Both counts restart together, even when Spread then finds no cell to cover.
    IceCream_Interval = IceCreamCreator_Interval = 0;
    Spread();
    MatchMgr->SetStep(StepType::ConveyerBelt);
}

// A null neighbour is refused first, so a lookup result can be passed in unchecked.
bool IceCreamStep::isCopyPossible(const Board* cell) {
    return cell && cell->IsNowItemBrust() && dynamic_cast<const NormalItem*>(cell->m_Item.Get()) &&
           cell->IsPanelDestory() && !cell->m_IsConveyerBeltBoard;
}

std::vector<Board*> IceCreamStep::GetCopyPossibleNeighbor(Board* board) const {
    std::vector<Board*> out;
    for (SQR_DIR d : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT})
        if (Board* n = (*board)[d]; isCopyPossible(n)) out.push_back(n);
    return out;
}

void IceCreamStep::Spread() {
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
            // A cell beside two ice creams is entered twice, so it has two chances in the draw,
            // each with the defence of its own source.
            for (Board* n : GetCopyPossibleNeighbor(cell)) candidates.push_back({n, defence});
        }
    }
    if (candidates.empty()) return;
    const Candidate drawn = candidates[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(candidates.size())))];
    if (drawn.defence <= 0) platform::Log::Error("이게머지? defence가 0인 아이스크림을 복사???");
    drawn.cell->ItemDestroy();
    // The new layer takes over its source's defence: a layer of 3 grows a layer of 3, a creator a
    // layer of 1.
    drawn.cell->GenPanel(PanelType::IceCream_Block, drawn.defence, 0, std::string());
    if (Panel* grown = drawn.cell->GetPanel(PanelType::IceCream_Block)) {
        platform::Transform* t = grown->transform();
        t->SetLocalScale({GrowFrom, GrowFrom, GrowFrom});
        if (instant) platform::TransformTweens::Scale(t, 1.f, 0.f);
        else platform::TransformTweens::Scale(t, 1.f, GrowTime).SetEase(platform::Ease::OutBack);
    }
    if (MissionMgr) MissionMgr->MissionPlusCount(MissionType::IceCream, MissionKind::IceCream, drawn.defence);
    if (SoundManager* sound = SoundManager::Instance(); sound && !instant) sound->PlayEffect("icecream_grows");
}
