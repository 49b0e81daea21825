/*
 * Turns a painted stroke into a conveyer belt, draws each cell's straight or corner sprite and
 * marks the open ends. Releasing the button runs ConveyerBeltSetting, which fills the belt info of
 * the stroke's cells in order and sends each through ConveyerBeltUpdate. That is the common path
 * for closing a loop, drawing and saving, and the mouse wheel uses it too. The INDEX of the
 * stroke's first cell, kept as WaropIndex, ties the cells of one belt together.
 */
#include "tools/editor/EBoard.h"

#include <cstdlib>

#include "core/data/MatchDefine.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/PanelComp.h"

namespace {
constexpr int Row = MatchDefine::MaxX;
constexpr float QuarterTurn = 90.f;
constexpr float Mirror = 180.f;

struct MarkerPlace {
    float x, y, turn;
};
// Where the end marker sits for each side (Left, Top, Right, Bottom) in cell coordinates.
constexpr MarkerPlace MarkerPlaces[] = {{10, -40, 90}, {40, -10, 0}, {70, -40, 90}, {40, -70, 0}};

// Every cell carries a belt info, whatever its Under slot holds, so the slot decides whether that
// info counts.
bool HoldsBelt(const EBoard* cell) {
    return cell && cell->PanelUn_Comp && cell->PanelUn_Comp->m_PanelType == PanelType::ConveyerBelt;
}
}  // namespace

// Columns are compared before rows, so a diagonal cell counts as Left or Right. In rows of nine,
// seen from cell 40, cell 30 gives Left and cell 31 gives Top.
ConveyerBeltDir EBoard::GeDirOtherBoard(int c, int o) {
    const int cx = c % Row, cy = c / Row, ox = o % Row, oy = o / Row;
    if (ox < cx) return ConveyerBeltDir::Left;
    if (ox > cx) return ConveyerBeltDir::Right;
    return oy < cy ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

// Meant for direct neighbours: whatever is not one column aside or one row above falls through to
// Bottom, even cell 42 seen from 40.
ConveyerBeltDir EBoard::GetArroundDir(int c, int o) {
    const int cx = c % Row, cy = c / Row, ox = o % Row, oy = o / Row;
    if (ox == cx + 1) return ConveyerBeltDir::Right;
    if (ox == cx - 1) return ConveyerBeltDir::Left;
    return oy == cy - 1 ? ConveyerBeltDir::Top : ConveyerBeltDir::Bottom;
}

// Compares columns and rows, not raw indices: cells 8 and 9 differ by one but lie at opposite ends
// of two rows.
bool EBoard::IsArroundBoard(int c, int o) {
    const int cx = c % Row, cy = c / Row, ox = o % Row, oy = o / Row;
    return (cx == ox && std::abs(cy - oy) == 1) || (cy == oy && std::abs(cx - ox) == 1);
}

void EBoard::ConveyerBeltSetting() {
    Comp* selected = Edit_Mgr ? Edit_Mgr->SelectComp() : nullptr;
    const auto* entry = dynamic_cast<PanelComp*>(selected);
    if (!entry || entry->m_PanelType != PanelType::ConveyerBelt || !List_EBoard || List_EBoard->size() < 2) return;
    const std::vector<EBoard*> stroke = *List_EBoard;
    const size_t n = stroke.size();
    const int first = stroke.front()->INDEX;
    for (size_t k = 0; k < n; ++k) {
        EBoard* cell = stroke[k];
        ConveyerBeltInfo& belt = cell->m_ConveyerBeltInfo;
        // The start takes Left as its outer side and the end takes Right, until the wheel turns
        // them. The inner sides follow the neighbours in the stroke.
        if (k == 0) {
            belt.Type = ConveyerBeltType::Start;
            belt.Dir_In = ConveyerBeltDir::Left;
        } else {
            belt.Type = k + 1 == n ? ConveyerBeltType::End : ConveyerBeltType::Mid;
            belt.Dir_In = GeDirOtherBoard(cell->INDEX, stroke[k - 1]->INDEX);
        }
        belt.Dir_Out = k + 1 == n ? ConveyerBeltDir::Right : GeDirOtherBoard(cell->INDEX, stroke[k + 1]->INDEX);
        belt.WaropIndex = first;
        cell->ConveyerBeltUpdate(true);
    }
}

// A belt closes into a loop when its start and its end share a side and face each other: the start takes its
// pieces from the end's cell and the end hands them to the start's cell. Both then become middle pieces.
void EBoard::CloseLoop() {
    // A stroke over cells 1, 10, 9, 0 closes at once: the start at 1 takes in from Left, where 0
    // lies, and the end at 0 gives out to Right, where 1 lies.
    ConveyerBeltInfo& mine = m_ConveyerBeltInfo;
    if (mine.Type == ConveyerBeltType::Mid || !Edit_Mgr) return;
    const ConveyerBeltType partnerType = mine.Type == ConveyerBeltType::End ? ConveyerBeltType::Start : ConveyerBeltType::End;
    EBoard* partner = nullptr;
    for (EBoard* cell : Edit_Mgr->m_ListEBoard)
        if (cell != this && HoldsBelt(cell) && cell->m_ConveyerBeltInfo.Type == partnerType &&
            cell->m_ConveyerBeltInfo.WaropIndex == mine.WaropIndex) {
            partner = cell;
            break;
        }
    if (!partner || !IsArroundBoard(INDEX, partner->INDEX)) return;
    EBoard* start = mine.Type == ConveyerBeltType::Start ? this : partner;
    EBoard* end = start == this ? partner : this;
    if (start->m_ConveyerBeltInfo.Dir_In != GeDirOtherBoard(start->INDEX, end->INDEX) ||
        end->m_ConveyerBeltInfo.Dir_Out != GeDirOtherBoard(end->INDEX, start->INDEX))
        return;
    // Both types change before the partner's update, whose own CloseLoop then returns at once
    // instead of calling back. This cell is drawn by the update that called CloseLoop.
    mine.Type = ConveyerBeltType::Mid;
    partner->m_ConveyerBeltInfo.Type = ConveyerBeltType::Mid;
    partner->ConveyerBeltUpdate(true);
}

void EBoard::ConveyerBeltUpdate(bool save) {
    CloseLoop();
    const ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    const float in = static_cast<float>(static_cast<int>(belt.Dir_In));
    const bool clockwise = ConveyerBeltInfo::NextDir(belt.Dir_Out) == belt.Dir_In;
    if (belt.IsStraight()) PanelUn_Img.Show(ConveyerBelt1, PanelUn_Img.color);
    else PanelUn_Img.Show(ConveyerBelt2, PanelUn_Img.color);
    // Both forms end at the same turn of -90 degrees per step of Dir_In, because EImage negates z
    // when it mirrors. The other corner differs only by the flip.
    PanelUn_Img.SetRotation(belt.IsStraight() || clockwise ? platform::Vector3{0, 0, -QuarterTurn * in}
                                                          : platform::Vector3{Mirror, 0, QuarterTurn * in});
    SetBeltMarker();
    if (save) SaveCopyData();
}

void EBoard::SetBeltMarker() {
    const ConveyerBeltInfo& belt = m_ConveyerBeltInfo;
    if (belt.Type == ConveyerBeltType::Mid) {
        PanelUn_Img_Sub.Hide();
        return;
    }
    const ConveyerBeltDir side = belt.Type == ConveyerBeltType::Start ? belt.Dir_In : belt.Dir_Out;
    const MarkerPlace& place = MarkerPlaces[static_cast<int>(side)];
    // The fields are set directly so that the final Show puts them on the sprite in one go.
    PanelUn_Img_Sub.position = {place.x, place.y, 0};
    PanelUn_Img_Sub.rotation = {0, 0, place.turn};
    PanelUn_Img_Sub.nativeSize = true;
    PanelUn_Img_Sub.Show(ConveyerBelt3);
}
