/*
 * Decides whether a new jelly bear is due, draws a start cell for it and replaces the piece there
 * with the bear, which then grows in. The entry hands over to the goal check at once when no bear
 * is due; otherwise the step stays current until SpwanCnt is back at zero. Bear_Interval carries
 * over from turn to turn and is cleared by Step_Init or when a bear falls due.
 */
#include "engine/steps/BearSpawnStep.h"

#include <memory>

#include "board/Board.h"
#include "board/items/BombItem.h"
#include "board/items/JellyBearItem.h"
#include "board/items/LineCItem.h"
#include "board/items/LineXItem.h"
#include "board/items/LineYItem.h"
#include "board/items/RainbowItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/Panel.h"
#include "core/data/Stage.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/Ref.h"
#include "platform/random/Random.h"
#include "platform/tween/TransformTweens.h"

void BearSpawnStep::Step_Init() {
    SpwanCnt = 0;
    Bear_Interval = 0;
}

void BearSpawnStep::Step_Play() {
    const Stage* stage = MatchMgr->m_CSD.get();
    if (Board::m_ListBearStartPanel.empty() || !stage) {
        SpecialItemStep_After();
        return;
    }
    if (stage->isBearMission && MissionMgr && MissionMgr->GetMissionLeftCnt(MissionType::Bear, MissionKind::Bear) <= 0) {
        SpecialItemStep_After();
        return;
    }
    if (JellyBearItem::m_Count >= stage->Bear_MaxExist) {
        SpecialItemStep_After();
        return;
    }
    // Turns ended by the checks above do not advance the counter. With a stage interval of 3, two
    // counted turns pass and the third goes on to the draw.
    if (++Bear_Interval < stage->Bear_Interval) {
        SpecialItemStep_After();
        return;
    }
    // Cleared before the draw, so a turn in which no cell can take the bear also starts a new
    // interval.
    Bear_Interval = 0;
    Board* cell = DrawStartCell();
    if (!cell) return;  // nothing could take the bear: the step moves on at its next frame
    cell->GenItem(ItemType::JellyBear, ColorType::Rnd, 0, false, false, false);
    // Counted before the call, because JellyBearSpawn can run `complete` before it returns.
    ++SpwanCnt;
    JellyBearSpawn(cell, WhileAlive([this] { --SpwanCnt; }));
}

Board* BearSpawnStep::DrawStartCell() {
    List_PanelIndex.clear();
    for (int i = 0; i < static_cast<int>(Board::m_ListBearStartPanel.size()); ++i) List_PanelIndex.push_back(i);
    // Draws without putting back: an index is removed before its cell is judged, so the loop ends
    // after at most one try per start panel.
    while (!List_PanelIndex.empty()) {
        const int at = platform::Random::Range(0, static_cast<int>(List_PanelIndex.size()));
        const int index = List_PanelIndex[static_cast<size_t>(at)];
        List_PanelIndex.erase(List_PanelIndex.begin() + at);
        Panel* marker = Board::m_ListBearStartPanel[static_cast<size_t>(index)].Get();
        Board* cell = marker ? marker->m_Board : nullptr;
        if (!cell || !cell->IsItemExist()) continue;
        Item* piece = cell->m_Item.Get();
        if (dynamic_cast<JellyBearItem*>(piece)) continue;
        if (dynamic_cast<TimeBombItem*>(piece) && piece->m_Value == 0) continue;
        const bool special = dynamic_cast<LineXItem*>(piece) || dynamic_cast<LineYItem*>(piece) ||
                             dynamic_cast<LineCItem*>(piece) || dynamic_cast<BombItem*>(piece) ||
                             dynamic_cast<RainbowItem*>(piece);
        // A special piece is passed over while other indices remain, but taken as the last one.
        // With a line piece at index 0 and a plain piece at index 1, index 1 is returned whichever
        // is drawn first; with two line pieces, the second one drawn is replaced.
        if (special && !List_PanelIndex.empty()) continue;
        return cell;
    }
    return nullptr;
}

void BearSpawnStep::JellyBearSpawn(Board* cell, Complete complete) {
    if (SoundManager* sound = SoundManager::Instance(); sound && !instant) sound->PlayEffect("bear_jump");
    Item* bear = cell->m_Item.Get();
    if (!bear) {
        if (complete) complete();
        return;
    }
    platform::Ref<Board> target(cell);
    auto done = std::make_shared<bool>(false);
    auto finish = [done, complete, target] {
        if (*done) return;
        *done = true;
        if (Board* b = target.Get()) b->m_MatchingCheck = true;
        if (complete) complete();
    };
    // The bear starts at scale zero so that it does not show at full size before growing. The
    // instant mode keeps the same tween with a duration of 0, so the end is reported through the
    // same callbacks.
    bear->transform()->SetLocalScale({0, 0, 0});
    platform::TransformTweens::Scale(bear->transform(), 1.f, instant ? 0.f : GrowTime)
        .SetEase(platform::Ease::OutBack)
        .OnComplete(finish)
        .OnKill(finish);
}

void BearSpawnStep::Step_Process() {
    if (SpwanCnt <= 0) SpecialItemStep_After();
}
