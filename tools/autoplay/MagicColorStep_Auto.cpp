/*
 * Recolours the piece on each magic-colour cell and marks those cells for matching. Step_Play
 * walks the shared board list and hands each usable cell to MagicColorAbility, which changes the
 * colour at once and leaves the clean-up to a tween sequence. With an empty list the step passes
 * straight on to BearJump.
 */
#include "tools/autoplay/MagicColorStep_Auto.h"

#include <memory>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/MagicColorPanel.h"
#include "engine/MatchManager.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

void MagicColorStep_Auto::Step_Play() {
    if (Board::m_ListMagicColorBoard.empty()) {
        MatchMgr->SetStep(StepType::BearJump);
        return;
    }
    // By index, the count re-read on every pass; nothing waits for the completions.
    for (size_t i = 0; i < Board::m_ListMagicColorBoard.size(); ++i) {
        Board* cell = Board::m_ListMagicColorBoard[i];
        if (!cell || !cell->IsItemExist() || cell->m_Item->m_Color == ColorType::None) continue;
        MagicColorAbility(cell, [] {});
    }
}

void MagicColorStep_Auto::MagicColorAbility(Board* cell, Complete complete) {
    Item* piece = cell->m_Item.Get();
    if (!piece) {
        if (complete) complete();
        return;
    }
    if (MagicColorPanel* magic = cell->GetPanel<MagicColorPanel>()) magic->SetIsRotate(true);
    piece->SetColorRandomOther();
    // The callback can run after the piece or cell has gone, so it holds Refs and checks each
    // before use.
    const platform::Ref<Item> item(piece);
    const platform::Ref<Board> target(cell);
    // OnComplete and OnKill each get their own copy of `finish`. The shared flag lets only the
    // first call act, so a sequence that completes and is then killed still calls `complete` once.
    auto done = std::make_shared<bool>(false);
    auto finish = [done, complete, item, target] {
        if (*done) return;
        *done = true;
        if (Item* p = item.Get()) {
            p->transform()->SetLocalScale(platform::Vector3::one());
            p->transform()->SetLocalEulerZ(0);
        }
        if (Board* b = target.Get()) {
            if (MagicColorPanel* magic = b->GetPanel<MagicColorPanel>()) magic->SetIsRotate(false);
            b->m_MatchingCheck = true;
        }
        if (complete) complete();
    };
    platform::Sequence seq = platform::TweenManager::CreateSequence(piece);
    seq.OnComplete(finish);
    seq.OnKill(finish);
}
