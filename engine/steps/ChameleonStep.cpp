/*
 * Has the chameleons on the board change colour, then passes on to the MagicColor step. AnimCnt
 * holds the number of changes still running; it is raised before a change starts, since a change
 * can finish inside the call, and Step_Process waits for it to reach zero. If the piece count is
 * positive but the scan finds no chameleon, the step simply ends at its next frame.
 */
#include "engine/steps/ChameleonStep.h"

#include <memory>

#include "board/Board.h"
#include "board/items/ChameleonItem.h"
#include "engine/MatchManager.h"
#include "platform/object/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

void ChameleonStep::Step_Init() { AnimCnt = 0; }

void ChameleonStep::Step_Play() {
    if (ChameleonItem::m_Count < 1) {
        MatchMgr->SetStep(StepType::MagicColor);
        return;
    }
    for (Board* cell : MatchMgr->m_ListBoard) {
        board = cell;
        if (!cell->IsItemExist() || !dynamic_cast<ChameleonItem*>(cell->m_Item.Get())) continue;
        ++AnimCnt;
        ChameleonAbility(cell, WhileAlive([this] { --AnimCnt; }));
    }
}

void ChameleonStep::ChameleonAbility(Board* cell, Complete complete) {
    auto* chameleon = dynamic_cast<ChameleonItem*>(cell->m_Item.Get());
    if (!chameleon) {
        if (complete) complete();
        return;
    }
    chameleon->Animation_Change(SkipFrame);
    if (instant) {
        // The change and its reverse start together; the new colour and the mark come within the call.
        chameleon->Animation_Change_Reverse(SkipFrame);
        chameleon->SetColorRandomOther();
        cell->m_MatchingCheck = true;
        if (complete) complete();
        return;
    }
    const float frames = chameleon->GetAnimTime(SkipFrame);
    // The colour switches at `change`, and the reverse animation then needs `frames` again. With
    // 0.4 for the animation and 0.1 for the pause, the switch comes at 0.5 and the cell is marked
    // at 0.9.
    const float change = frames + ChangePause;
    platform::Ref<ChameleonItem> piece(chameleon);
    platform::Ref<Board> target(cell);
    // The step waits for `complete`; a sequence killed early (the piece taken back) still reports once.
    auto done = std::make_shared<bool>(false);
    auto finish = [done, complete] {
        if (*done) return;
        *done = true;
        if (complete) complete();
    };
    platform::Sequence seq = platform::TweenManager::CreateSequence(chameleon);
    seq.InsertCallback(change, [piece] {
        // The piece may be gone by the time the callback runs, so it is looked up through the
        // reference again.
        if (ChameleonItem* c = piece.Get()) {
            c->SetColorRandomOther();
            c->Animation_Change_Reverse(SkipFrame);
        }
    });
    seq.InsertCallback(change + frames, [target, finish] {
        if (Board* b = target.Get()) b->m_MatchingCheck = true;
        finish();
    });
    // After a normal run `finish` has already been called and the flag stops a second report.
    // After an early kill this is the call that releases the step, and the cell is not marked for
    // matching.
    seq.OnKill(finish);
}

void ChameleonStep::Step_Process() {
    if (AnimCnt <= 0) MatchMgr->SetStep(StepType::MagicColor);
}
