/*
 * Spins the coloured piece of each magic-colour cell into another colour, then hands on to the
 * bears. Step_Play starts one ability per usable cell and raises AnimCnt, each completion lowers
 * it, and Step_Process moves on at zero. MagicColorAbility builds the tween sequence, and one
 * shared finish routine restores the piece, stops the panel's rotation, marks the cell for
 * matching and reports the end.
 */
#include "engine/steps/MagicColorStep.h"

#include <memory>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/MagicColorPanel.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/object/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

void MagicColorStep::Step_Init() { AnimCnt = 0; }

void MagicColorStep::Step_Play() {
    if (Board::m_ListMagicColorBoard.empty()) {
        MatchMgr->SetStep(StepType::BearJump);
        return;
    }
    // By index, the count re-read on every pass.
    for (size_t i = 0; i < Board::m_ListMagicColorBoard.size(); ++i) {
        Board* cell = Board::m_ListMagicColorBoard[i];
        // Skipped cells are not counted, so if no cell has a coloured piece AnimCnt stays 0 and
        // the next Step_Process hands on.
        if (!cell || !cell->IsItemExist() || cell->m_Item->m_Color == ColorType::None) continue;
        // Instant: nothing waits for the completions (they come on the next tween update).
        if (instant) {
            MagicColorAbility(cell, [] {});
            continue;
        }
        // Raised before the call, because the ability may complete within it and would otherwise
        // lower the count first.
        ++AnimCnt;
        MagicColorAbility(cell, WhileAlive([this] { --AnimCnt; }));
    }
}

void MagicColorStep::MagicColorAbility(Board* cell, Complete complete) {
    Item* piece = cell->m_Item.Get();
    if (!piece) {
        if (complete) complete();
        return;
    }
    if (MagicColorPanel* magic = cell->GetPanel<MagicColorPanel>()) magic->SetIsRotate(true);
    // Instant: recoloured at once (live: half-way through the spin).
    if (instant) piece->SetColorRandomOther();
    // The spin effect at the cell joins here with the effect player.
    platform::Transform* t = piece->transform();
    // The callbacks run later, when the piece or the cell may be gone, so they hold references and
    // test each one before use.
    platform::Ref<Item> item(piece);
    platform::Ref<Board> target(cell);
    auto done = std::make_shared<bool>(false);
    auto finish = [done, complete, item, target] {
        // Both completion and kill lead here; the flag lets only the first through, so AnimCnt
        // drops once per spin.
        if (*done) return;
        *done = true;
        if (Item* p = item.Get()) {
            // A sequence killed half-way would otherwise leave the piece shrunken and tilted.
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
    if (instant) return;  // the empty sequence ends on the next tween update
    seq.Append(platform::TransformTweens::Scale(t, 0.f, HalfSpin).SetEase(platform::Ease::Linear));
    // Inserted at 0, the turn runs alongside the shrink rather than after it.
    seq.Insert(0.f, platform::TransformTweens::LocalRotateZ(t, -360.f, HalfSpin, platform::RotateMode::Beyond360)
                        .SetEase(platform::Ease::Linear));
    // At 0.3 s the scale has reached 0, so the colour changes unseen; the piece then grows back
    // until 0.6 s.
    seq.AppendCallback([item] {
        if (Item* p = item.Get()) {
            if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("mcolor");
            p->SetColorRandomOther();
        }
    });
    seq.Append(platform::TransformTweens::Scale(t, 1.f, HalfSpin).SetEase(platform::Ease::Linear));
    seq.Insert(HalfSpin, platform::TransformTweens::LocalRotateZ(t, 360.f, HalfSpin, platform::RotateMode::Beyond360)
                             .SetEase(platform::Ease::Linear));
}

void MagicColorStep::Step_Process() {
    if (AnimCnt <= 0) MatchMgr->SetStep(StepType::BearJump);
}
