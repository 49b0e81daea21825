/*
 * Fetches the shared effect and sound managers anew at every call, so nothing is cached here.
 */
#include "board/items/StageObjectSupport.h"

#include "board/Board.h"
#include "board/StageTester.h"
#include "board/effects/EffectManager.h"
#include "board/items/Item.h"
#include "core/sound/SoundManager.h"
#include "platform/object/Transform.h"

EffectManager* StageObjectSupport::Effects() { return EffectManager::Instance; }

platform::Vector3 StageObjectSupport::CellPosition(const Item& item) {
    // A piece that has moved off its cell still gives the cell's position.
    if (item.m_Board) return item.m_Board->transform()->position();
    return item.transform()->position();
}

void StageObjectSupport::Sound(std::string_view clip) {
    if (SoundManager* sm = SoundManager::Instance()) sm->PlayEffect(clip, false, 1.f);
}

bool StageObjectSupport::Instant() { return StageTester::Instant(); }
