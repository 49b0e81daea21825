/*
 * Shows a new bear by a zero-length scale tween, whose end marks the cell for matching and reports
 * to the caller.
 */
#include "tools/autoplay/BearSpawnStep_Auto.h"

#include <memory>

#include "board/Board.h"
#include "board/items/Item.h"
#include "platform/object/Ref.h"
#include "platform/object/Transform.h"
#include "platform/tween/TransformTweens.h"

void BearSpawnStep_Auto::JellyBearSpawn(Board* cell, Complete complete) {
    Item* bear = cell->m_Item.Get();
    // An empty cell still reports, so a caller counting completions is not left waiting.
    if (!bear) {
        if (complete) complete();
        return;
    }
    const platform::Ref<Board> target(cell);
    auto done = std::make_shared<bool>(false);
    // Shared by completion and kill; the flag lets it act once.
    auto finish = [done, complete, target] {
        if (*done) return;
        *done = true;
        if (Board* b = target.Get()) b->m_MatchingCheck = true;
        if (complete) complete();
    };
    bear->transform()->SetLocalScale({0, 0, 0});
    platform::TransformTweens::Scale(bear->transform(), 1.f, 0.f).OnComplete(finish).OnKill(finish);
}
