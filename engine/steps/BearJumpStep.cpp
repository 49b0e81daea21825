/*
 * Moves the jelly bears up by one cell, or turns them into plain pieces where they can climb no
 * further or the goal is met. The cells exchange their pieces at once and the animation follows,
 * so the board data is already final while the hops are still on screen. JumpCnt ties the two
 * together: it rises before a hop starts, falls when the hop reports its end, and the step hands
 * over once it is back at zero.
 */
#include "engine/steps/BearJumpStep.h"

#include <algorithm>
#include <memory>

#include "board/Board.h"
#include "board/items/JellyBearItem.h"
#include "core/data/Stage.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"

namespace {
bool IsBear(const Board* cell) { return cell->IsItemExist() && dynamic_cast<JellyBearItem*>(cell->m_Item.Get()); }

void BearLeaves(Board* cell, bool quiet) {
    // The colour is read before GenItem replaces the bear, so that the new plain piece can be
    // given the same one.
    const ColorType color = cell->m_Item->m_Color;
    cell->GenItem(ItemType::Normal, color, 0, false, false, false);
    if (SoundManager* sound = SoundManager::Instance(); sound && !quiet) sound->PlayEffect("bear_goal");
}
}  // namespace

void BearJumpStep::Step_Init() {
    JumpCnt = 0;
    board = top_board = nullptr;
}

void BearJumpStep::Step_Play() {
    Bears.clear();
    JumpCnt = 0;
    const Stage* stage = MatchMgr->m_CSD.get();
    const bool goalMet = stage && stage->isBearMission && MissionMgr &&
                         MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0;
    if (goalMet && JellyBearItem::m_Count >= 1) {
        for (Board* cell : MatchMgr->m_ListBoard)
            if (IsBear(cell)) BearLeaves(cell, instant);
        return;
    }
    for (Board* cell : MatchMgr->m_ListBoard) {
        board = cell;
        if (!IsBear(cell) || !cell->IsPanelItemDrop()) continue;
        Board* top = cell->GetDropBoard();
        top_board = top;
        // With no cell to climb to, or on a warp exit, the bear leaves, unless it stands on a
        // conveyor belt, where it stays a bear.
        if (!top || cell->m_IsWarpOutBoard) {
            if (!cell->m_IsConveyerBeltBoard) BearLeaves(cell, instant);
            continue;
        }
        Item* bear = cell->m_Item.Get();
        // A bear that has hopped may be met again in its new cell later in the scan; Bears keeps
        // it to one hop per turn. A bear directly below another waits while that one is still
        // there, but follows in the same turn if the upper one was scanned and moved first.
        if (top->IsItemExist() && top->IsPanelItemDrop() && !dynamic_cast<JellyBearItem*>(top->m_Item.Get()) &&
            std::find(Bears.begin(), Bears.end(), bear) == Bears.end()) {
            Bears.push_back(bear);
            ++JumpCnt;
            JellyBearJump(cell, top, WhileAlive([this] { --JumpCnt; }));
        }
    }
}

void BearJumpStep::JellyBearJump(Board* from, Board* top, Complete complete) {
    if (SoundManager* sound = SoundManager::Instance(); sound && !instant) sound->PlayEffect("bear_jump");
    Item* bear = from->m_Item.Get();
    Item* other = top->m_Item.Get();
    top->m_Item = bear;
    from->m_Item = other;
    bear->m_Board = top;
    other->m_Board = from;

    platform::Transform* bt = bear->transform();
    platform::Transform* ot = other->transform();
    platform::Vector3 p = bt->position();
    p.z -= FrontOffset;
    bt->SetPosition(p);

    platform::Ref<Board> a(from), b(top);
    // Both completion and kill call `finish`, and the shared flag lets the first one through.
    // Without it, one of two hopping bears could lower JumpCnt from 2 to 0 by reporting twice, and
    // the step would end while the other was still in the air.
    auto done = std::make_shared<bool>(false);
    auto finish = [done, complete, a, b] {
        if (*done) return;
        *done = true;
        if (Board* c = a.Get()) c->m_MatchingCheck = true;
        if (Board* c = b.Get()) c->m_MatchingCheck = true;
        if (complete) complete();
    };
    using platform::Ease;
    using platform::TransformTweens;
    platform::Sequence seq = platform::TweenManager::CreateSequence(bear);
    seq.OnComplete(finish);
    seq.OnKill(finish);
    // Instant: the two pieces keep their places on the screen; the empty sequence reports on the next update.
    if (instant) return;
    // The three appended tweens last 0.1 + 0.3 + 0.1 = 0.5 seconds, equal to JumpTime, and the
    // last ScaleX also ends at 0.4 + 0.1. A change to one duration needs the others adjusted if
    // the hop is to end together.
    seq.Append(TransformTweens::ScaleY(bt, 0.8f, 0.1f).SetEase(Ease::InQuart));
    seq.Append(TransformTweens::ScaleY(bt, 1.1f, 0.3f).SetEase(Ease::OutQuart));
    seq.Append(TransformTweens::ScaleY(bt, 1.f, 0.1f).SetEase(Ease::InQuart));
    seq.Insert(0.f, TransformTweens::Move(ot, from->GetBoardPos(), JumpTime).SetEase(Ease::OutQuart));
    seq.Insert(0.f, TransformTweens::Move(bt, top->GetBoardPos(), JumpTime).SetEase(Ease::InOutBack));
    seq.Insert(0.1f, TransformTweens::ScaleX(bt, 0.9f, 0.1f).SetEase(Ease::OutQuart));
    seq.Insert(0.4f, TransformTweens::ScaleX(bt, 1.f, 0.1f).SetEase(Ease::OutQuart));
}

void BearJumpStep::Step_Process() {
    if (JumpCnt <= 0) MatchMgr->SetStep(StepType::BearSpawn);
}
