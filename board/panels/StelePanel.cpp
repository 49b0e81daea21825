/*
 * Init places the sprite and forgets any earlier result, so SetSteleBoards has to list the covered
 * cells after it, not before. Brust is then a question rather than a hit: the first time no listed
 * cell has a cover with defence left, it reports the mission, shows the score and takes the stele
 * off each cell.
 */
#include "board/panels/StelePanel.h"

#include "board/Board.h"
#include "board/panels/SteleType.h"
#include "core/data/MatchDefine.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/GameObject.h"
#include "platform/render/SpriteRenderer.h"

namespace {
constexpr float Half = MatchDefine::BoardWidth * 0.5f;
}

void StelePanel::Init(Board* board, PanelType type, int defence, int value, const std::string& addInfo) {
    Panel::Init(board, type, defence, value, addInfo);
    SetSprite(defence);
    m_Found = false;
    m_ListSteleBoard.clear();
    platform::Vector3 at{0, 0, 0};
    // The offset is half a cell for each cell beyond the first, to the right and down. A 3x2 stele
    // gets 2 * Half, one whole cell, to the right and Half down, which centres it.
    switch (static_cast<SteleType>(defence)) {
        case SteleType::Stele_2X1: at = {Half, 0, 0}; break;
        case SteleType::Stele_1X2: at = {0, -Half, 0}; break;
        case SteleType::Stele_2X2: at = {Half, -Half, 0}; break;
        case SteleType::Stele_3X2: at = {2 * Half, -Half, 0}; break;
        case SteleType::Stele_2X3: at = {Half, -2 * Half, 0}; break;
        default: break;
    }
    // When the sprite has no transform of its own, moving it would shift the whole panel off its
    // cell.
    if (platform::Transform* t = SpriteTransform(); t != transform()) t->SetLocalPosition(at);
}

void StelePanel::SetSteleBoards(int def) {
    m_ListSteleBoard.clear();
    Board* o = m_Board;
    if (!o) return;
    auto add = [this](Board* b) {
        // Neighbours missing at the board's edge are left out, so the list can be shorter than the
        // shape.
        if (b) m_ListSteleBoard.push_back(b);
    };
    Board* right = o->Right();
    Board* bottom = o->Bottom();
    Board* bottomRight = o->BottomRight();
    switch (static_cast<SteleType>(def)) {
        case SteleType::Stele_2X1:
            add(o);
            add(right);
            break;
        case SteleType::Stele_1X2:
            add(o);
            add(bottom);
            break;
        case SteleType::Stele_2X2:
            add(o);
            add(right);
            add(bottom);
            add(bottomRight);
            break;
        case SteleType::Stele_3X2:
            add(o);
            add(right);
            add(right ? right->Right() : nullptr);
            add(bottom);
            add(bottomRight);
            add(bottomRight ? bottomRight->Right() : nullptr);
            break;
        case SteleType::Stele_2X3:
            add(o);
            add(bottom);
            add(bottom ? bottom->Bottom() : nullptr);
            add(right);
            add(bottomRight);
            add(bottomRight ? bottomRight->Bottom() : nullptr);
            break;
        default: break;
    }
}

void StelePanel::Brust(Board* /*arroundRoot*/, Complete complete) {
    const auto answer = [&] {
        if (complete) complete(false, this);
    };
    // Without the empty test, a stele with no listed cells would pass the loop below and count as
    // found.
    if (m_Found || m_ListSteleBoard.empty()) return answer();
    for (const Board* cell : m_ListSteleBoard) {
        const Panel* cover = cell->GetPanel(PanelType::Stele_Hide);
        if (cover && cover->Defence > 0) return answer();
    }
    // Set before the calls below, so that a further check cannot count the stele twice.
    m_Found = true;
    PlayClip("slate_find");
    MissionApply();
    if (MatchManager* mm = MatchManager::Instance()) mm->ScoreTextShow(DestoryScore, m_Board, ColorType::None);
    // Over a copy: the origin's removal returns this layer to the pool.
    const std::vector<Board*> cells = m_ListSteleBoard;
    for (Board* cell : cells) {
        cell->PanelDestroy(PanelType::Stele);
        cell->m_MatchingCheck = true;
    }
    answer();
}

void StelePanel::MissionApply() {
    platform::GameObject* look = m_SpriteRender ? m_SpriteRender->gameObject() : gameObject();
    if (MissionManager* mm = MissionManager::Instance()) mm->MissionApply_Stele(look, GetMissionType(), GetMissionKind(), Defence);
}
