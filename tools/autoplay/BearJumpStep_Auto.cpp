/*
 * Moves each bear one cell up by exchanging it with the piece above, or turns it into a normal
 * piece when it leaves the board. Every exchange raises JumpCnt, and the end of its tween lowers
 * it again.
 */
#include "tools/autoplay/BearJumpStep_Auto.h"

#include <algorithm>
#include <memory>

#include "board/Board.h"
#include "board/items/JellyBearItem.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/TweenManager.h"

namespace {
bool IsBear(const Board* cell) { return cell->IsItemExist() && dynamic_cast<JellyBearItem*>(cell->m_Item.Get()); }

// The new piece takes the bear's colour, read before the bear is replaced.
void BearLeaves(Board* cell) { cell->GenItem(ItemType::Normal, cell->m_Item->m_Color, 0, false, false, false); }
}  // namespace

void BearJumpStep_Auto::Step_Play() {
    Bears.clear();
    JumpCnt = 0;
    const Stage* stage = MatchMgr->m_CSD.get();
    const bool goalMet = stage && stage->isBearMission && MissionMgr &&
                         MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) < 1;
    // Once no bears are left to collect, those still on the board become normal pieces and nothing
    // jumps.
    if (goalMet && JellyBearItem::m_Count >= 1) {
        for (Board* cell : MatchMgr->m_ListBoard)
            if (IsBear(cell)) BearLeaves(cell);
        return;
    }
    for (Board* cell : MatchMgr->m_ListBoard) {
        board = cell;
        if (!IsBear(cell) || !cell->IsPanelItemDrop()) continue;
        Board* top = cell->GetDropBoard();
        top_board = top;
        // With no cell above, or at a warp exit, the bear has reached its way out. On a conveyor
        // cell it stays a bear.
        if (!top || cell->m_IsWarpOutBoard) {
            if (!cell->m_IsConveyerBeltBoard) BearLeaves(cell);
            continue;
        }
        Item* bear = cell->m_Item.Get();
        // A bear that has jumped may be met again in its new cell later in this loop; the list of
        // bears keeps it to one jump per pass.
        if (top->IsItemExist() && top->IsPanelItemDrop() && !dynamic_cast<JellyBearItem*>(top->m_Item.Get()) &&
            std::find(Bears.begin(), Bears.end(), bear) == Bears.end()) {
            Bears.push_back(bear);
            ++JumpCnt;
            JellyBearJump(cell, top, WhileAlive([this] { --JumpCnt; }));
        }
    }
}

void BearJumpStep_Auto::JellyBearJump(Board* from, Board* top, Complete complete) {
    Item* bear = from->m_Item.Get();
    Item* other = top->m_Item.Get();
    // Cells and items point at each other, so all four links change together.
    top->m_Item = bear;
    from->m_Item = other;
    bear->m_Board = top;
    other->m_Board = from;
    platform::Vector3 p = bear->transform()->position();
    p.z -= FrontOffset;
    bear->transform()->SetPosition(p);

    // Held as Refs because a cell may be gone by the time the tween ends.
    const platform::Ref<Board> a(from), b(top);
    auto done = std::make_shared<bool>(false);
    // Completion and kill both call this. The shared flag lets only the first through, so JumpCnt
    // drops once per jump.
    auto finish = [done, complete, a, b] {
        if (*done) return;
        *done = true;
        if (Board* c = a.Get()) c->m_MatchingCheck = true;
        if (Board* c = b.Get()) c->m_MatchingCheck = true;
        if (complete) complete();
    };
    platform::Sequence seq = platform::TweenManager::CreateSequence(bear);
    seq.OnComplete(finish);
    seq.OnKill(finish);
}
