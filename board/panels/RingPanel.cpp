/*
 * Turns a fed-in piece into a line piece of the ring's colour. Init settles the colour, then Brust
 * starts the routine and accepts without waiting for it to end. The routine marks the cell as
 * bursting, waits for the drop, generates the new piece and finally has the cell remove the ring.
 */
#include "board/panels/RingPanel.h"

#include "board/Board.h"
#include "board/effects/EffectManager.h"
#include "engine/MatchManager.h"
#include "platform/random/Random.h"
#include "platform/time/WaitFor.h"

void RingPanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    // Defence holds a colour here, not a hit count, and also picks the sprite.
    m_Color = static_cast<ColorType>(defence);
    if (m_Color == ColorType::Rnd) {
        const MatchManager* mm = MatchManager::Instance();
        if (mm && !mm->m_AppearColor.empty())
            m_Color = mm->m_AppearColor[platform::Random::Range(0, static_cast<int>(mm->m_AppearColor.size()))];
    }
    SetSprite(static_cast<int>(m_Color));
}

void RingPanel::Brust(Board* arroundRoot, Complete complete) {
    StartCoroutine(Co_ItemCombine(platform::Ref<Board>(arroundRoot)));
    if (complete) complete(true, this);
}

platform::Routine RingPanel::Co_ItemCombine(platform::Ref<Board> source) {
    Board* cell = m_Board;
    if (!cell) co_return;
    cell->m_ItemBrusting = true;
    // The feeding cell is held by a reference that may come back empty; the pull is then skipped
    // but the line piece is still made.
    if (Board* from = source.Get()) cell->ItemDrop(from, false);
    while (cell->m_DropAnim) co_await platform::WaitFrame();

    if (EffectManager* fx = EffectManager::Instance) fx->ItemChangeEffect(cell->GetBoardPos());
    PlayClip("tm");
    const ItemType line = platform::Random::RangeInclusive(0, 1) == 1 ? ItemType::Line_Y : ItemType::Line_X;
    cell->GenItem(line, m_Color, 0, false, false, false);
    if (MatchManager* mm = MatchManager::Instance()) mm->ScoreTextShow(DestoryScore, cell, m_Color);
    cell->m_MatchingCheck = true;
    cell->m_ItemBrusting = false;
    // Comes last, after the routine has read m_Color and DestoryScore from the layer being
    // removed.
    cell->PanelDestroy(this);
}
