/*
 * Edits one cell of the stage editor: six panel slots, a piece, a focus mark and drop arrows.
 * SetPanel first removes what the new layer can't share the cell with, then fills its slot and
 * picture, while SetItem refuses a piece the layers forbid. SaveCopyData rewrites the cell's part
 * of the stage record from the slots; Reset fetches that record, and without one a save does
 * nothing. Layers and pieces that have no palette entry can be kept aside and are written back
 * until something replaces or clears them.
 */
#include "tools/editor/EBoard.h"

#include <algorithm>

#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "core/data/DataManager.h"
#include "core/data/MatchDefine.h"
#include "core/data/Stage.h"
#include "platform/object/GameObject.h"
#include "tools/editor/CompManager.h"
#include "tools/editor/DropComp.h"
#include "tools/editor/DropEBoard.h"
#include "tools/editor/EditorManager.h"
#include "tools/editor/EtcComp.h"
#include "tools/editor/ItemComp.h"

namespace {
constexpr int LastColumn = MatchDefine::MaxX - 1;
constexpr int LastIndex = MatchDefine::CellCount - 1;
constexpr int Row = MatchDefine::MaxX;
constexpr float HalfCell = EBoard::CellSize / 2;
// Where the warp, food-exit and bear-start marks sit in the cell (the cell's top-left is its origin, y up).
constexpr float TopMarkHigh = -70.f;
// With y pointing up, -10 lies 10 units below the cell's top edge and -70 lies 70 below it, so the
// High value is the lower spot.
constexpr float TopMarkLow = -10.f;

// The layer flags of a kind; a kind the table does not hold allows both.
const Panel* Flags(PanelType type) {
    PanelManager* panels = PanelManager::Instance;
    if (!panels) return nullptr;
    const auto found = panels->Dic_PanelInfo.find(type);
    return found == panels->Dic_PanelInfo.end() ? nullptr : found->second;
}

// The test takes Creator_Food as the highest number and Creator_Key_TimeBomb as the lowest, so a
// new creator kind has to be numbered between them to be recognised.
bool IsCreator(PanelType k) {
    const int v = static_cast<int>(k);
    return v <= static_cast<int>(PanelType::Creator_Food) && v >= static_cast<int>(PanelType::Creator_Key_TimeBomb);
}
bool IsCage(PanelType k) {
    return k == PanelType::Lolly_Cage || k == PanelType::Ice_Cage || k == PanelType::Bottle_Cage;
}
bool IsCake(PanelType k) { return k >= PanelType::Cake_A && k <= PanelType::Cake_D; }
bool IsJewelTree(PanelType k) { return k >= PanelType::JewelTree_A && k <= PanelType::JewelTree_D; }
bool IsUnderKind(PanelType k) { return k >= PanelType::Fixed_Block && k <= PanelType::JewelTree_D; }
bool IsFloorKind(PanelType k) {
    return k == PanelType::Jam || k == PanelType::Wafer_floor || k == PanelType::Stele_Hide;
}
bool IsTopKind(PanelType k) {
    return k == PanelType::Warp_In || k == PanelType::Warp_Out || k == PanelType::FoodArrive ||
           k == PanelType::JellyBearStart;
}
}  // namespace

void EBoard::ResetStroke() {
    delete List_EBoard;
    List_EBoard = nullptr;
    isDown = false;
    isLeftDown = true;
}

void EBoard::Awake() { Edit_Mgr = EditorManager::Instance; }

// The first matching test wins, and a kind that none of them names lands in Upper, as the last
// branch of DeletePanel also assumes.
PanelSort EBoard::SortOf(PanelType k) {
    if (k == PanelType::Default_Full || k == PanelType::Default_Empty || k == PanelType::Creator_Empty) return PanelSort::Default;
    if (k == PanelType::Stele) return PanelSort::Bottom;
    if (IsFloorKind(k)) return PanelSort::Floor;
    if (IsUnderKind(k)) return PanelSort::Under;
    if (IsTopKind(k)) return PanelSort::Top;
    return PanelSort::Upper;
}

PanelComp*& EBoard::Slot(PanelSort sort) {
    switch (sort) {
        case PanelSort::Default: return PanelD_Comp;
        case PanelSort::Bottom: return PanelB_Comp;
        case PanelSort::Floor: return PanelF_Comp;
        case PanelSort::Under: return PanelUn_Comp;
        case PanelSort::Upper: return PanelUp_Comp;
        default: return PanelT_Comp;
    }
}

PanelComp* EBoard::Slot(PanelSort sort) const { return const_cast<EBoard*>(this)->Slot(sort); }

EImage& EBoard::SlotImage(PanelSort sort) {
    switch (sort) {
        case PanelSort::Default: return PanelD_Img;
        case PanelSort::Bottom: return PanelB_Img;
        case PanelSort::Floor: return PanelF_Img;
        case PanelSort::Under: return PanelUn_Img;
        case PanelSort::Upper: return PanelUp_Img;
        default: return PanelT_Img;
    }
}

void EBoard::Reset() {
    if (!Edit_Mgr) Edit_Mgr = EditorManager::Instance;
    CCS = Edit_Mgr ? Edit_Mgr->Record() : nullptr;
    ClearPiece();
    ClearSlots();
    PanelB_Text.Hide();
    PanelT_Text.Hide();
    PanelUn_Img_Sub.Hide();
    PanelB_Value = 0;
    PanelT_Value = 0;
}

void EBoard::Init(int x, int y) {
    X = x;
    Y = y;
    // Cells are numbered row by row: on a board nine cells wide, x 3 and y 2 give 21.
    INDEX = x + Row * y;
}

// One layer can be kept per slot, and a later one for the same slot replaces it. SaveCopyData
// writes it back as it stands while the slot has no entry.
void EBoard::KeepUnlisted(const PanelData& layer) { unlistedLayers[static_cast<size_t>(SortOf(layer.paneltype))] = layer; }

void EBoard::KeepUnlistedPiece(ItemType type, ColorType color) { unlistedPiece = ItemData{type, color, 0}; }

void EBoard::ClearPiece() {
    unlistedPiece.reset();
    Item_Comp = nullptr;
    Item_Img.Hide();
}

// Drops the kept layer too, or the next save would bring it back. PanelB_Value, PanelT_Value and
// their texts are not touched here.
void EBoard::ClearSlot(PanelSort sort) {
    unlistedLayers[static_cast<size_t>(sort)].reset();
    Slot(sort) = nullptr;
    SlotImage(sort).Hide();
}

void EBoard::ClearSlots() {
    for (int s = 0; s <= static_cast<int>(PanelSort::Top); ++s) ClearSlot(static_cast<PanelSort>(s));
}

// Rebuilds the cell's layers from the slots instead of patching them, so a removed layer vanishes
// from the record too. They are stored in PanelSort order, from 0 up to Top.
void EBoard::SaveCopyData() {
    Stage* record = CCS;
    if (!record || INDEX < 0 || INDEX > LastIndex) return;
    const size_t at = static_cast<size_t>(INDEX);
    if (Drop_EBoard) {
        // A shorter list is padded to one entry per cell, each fed from U, before this cell's own
        // entry is written.
        if (record->DropDirs.size() < MatchDefine::CellCount)
            record->DropDirs.resize(MatchDefine::CellCount, std::vector<DROP_DIR>{DROP_DIR::U});
        record->DropDirs[at] = Drop_EBoard->DropComps();
    }
    std::vector<PanelData>& layers = record->panels[at].listinfo;
    layers.clear();
    for (int s = 0; s <= static_cast<int>(PanelSort::Top); ++s) {
        const auto sort = static_cast<PanelSort>(s);
        const PanelComp* p = Slot(sort);
        if (!p) {
            if (const auto& kept = unlistedLayers[static_cast<size_t>(s)]) layers.push_back(*kept);
            continue;
        }
        PanelData d{p->m_PanelType, p->Defence, 0, {}};
        if (sort == PanelSort::Bottom) d.value = PanelB_Value;
        if (sort == PanelSort::Top) d.value = PanelT_Value;
        if (sort == PanelSort::Under && p->m_PanelType == PanelType::ConveyerBelt)
            d.addData = DataManager::ToPrettyJson(m_ConveyerBeltInfo);
        layers.push_back(std::move(d));
    }
    record->items[at] = Item_Comp ? Item_Comp->m_ItemType : unlistedPiece ? unlistedPiece->items : ItemType::None;
    record->colors[at] = Item_Comp ? Item_Comp->m_ColorType : unlistedPiece ? unlistedPiece->colors : ColorType::None;
    if (Edit_Mgr) Edit_Mgr->TextInfoUpdate();
}

// ---- coexistence -----------------------------------------------------------------------------------------------

bool EBoard::CheckPossbleItem(const PanelComp* entry) {
    if (!entry) return true;
    const Panel* flags = Flags(entry->m_PanelType);
    return !flags || flags->ItemExist;
}

bool EBoard::CheckPossbleTogetherMission(const PanelComp* entry) {
    if (!entry) return true;
    const Panel* flags = Flags(entry->m_PanelType);
    return !flags || flags->TogetherMission;
}

namespace {
// The rule both cell checks share: a filled lower slot that forbids ends it; a filled Top decides by itself;
// without one, some lower slot must be filled.
template <class Allows>
bool CheckSlots(const EBoard& cell, Allows allows) {
    bool anyLower = false;
    for (int s = 0; s < static_cast<int>(PanelSort::Top); ++s) {
        const PanelComp* p = cell.Slot(static_cast<PanelSort>(s));
        if (!p) continue;
        if (!allows(p)) return false;
        anyLower = true;
    }
    if (const PanelComp* top = cell.Slot(PanelSort::Top)) return allows(top);
    // A cell with no entry in its slots ends here with false, so SetItem refuses a piece until
    // some panel is set.
    return anyLower;
}
}  // namespace

bool EBoard::CheckPossbleItem() const { return CheckSlots(*this, [](const PanelComp* p) { return CheckPossbleItem(p); }); }

bool EBoard::CheckBoardMission() const {
    return CheckSlots(*this, [](const PanelComp* p) { return CheckPossbleTogetherMission(p); });
}

// ---- layers ----------------------------------------------------------------------------------------------------

void EBoard::PutRandomNormal(bool save) { SetItem(CompManager::GetItemComp(ItemType::Normal, ColorType::Rnd), save); }

void EBoard::PlaceUnder(PanelComp* p, bool save) {
    PanelUn_Comp = p;
    // The turn is cleared before the picture is shown, so one left by an earlier layer doesn't
    // carry over.
    PanelUn_Img.rotation = {0, 0, 0};
    PanelUn_Img.Show(*p);
    if (p->m_PanelType == PanelType::ConveyerBelt) ConveyerBeltUpdate(save);
}

void EBoard::PlaceTop(PanelComp* p, float y) {
    PanelT_Comp = p;
    PanelT_Img.position = {HalfCell, y, 0};
    PanelT_Img.nativeSize = true;
    PanelT_Img.Show(*p);
}

void EBoard::SetPanel(PanelComp* p, bool save) {
    if (!p) return;
    const PanelType k = p->m_PanelType;
    // Conflicts go first: a layer that forbids pieces removes the piece, and one whose
    // TogetherMission is off empties the Floor slot.
    if (!CheckPossbleItem(p)) ClearPiece();
    if (!CheckPossbleTogetherMission(p)) ClearSlot(PanelSort::Floor);
    const bool defaultKind = k == PanelType::Default_Full || k == PanelType::Default_Empty || k == PanelType::Creator_Empty;
    auto showFloor = [this](const PanelComp& floor) {
        // The parity of INDEX gives a chequered floor: with nine cells in a row, cell 0 shows
        // PanelD_Spr1, while cell 1 beside it and cell 9 below it show PanelD_Spr2.
        PanelD_Img.Show(INDEX % 2 == 1 ? PanelD_Spr2 : PanelD_Spr1, floor.IconColor);
    };
    // Other kinds stand on a full floor, so an empty or missing one is replaced first.
    if (!defaultKind && (!PanelD_Comp || PanelD_Comp->m_PanelType != PanelType::Default_Full)) {
        PanelD_Comp = CompManager::GetPanelComp(PanelType::Default_Full, -1);
        if (PanelD_Comp) showFloor(*PanelD_Comp);
    }
    if (k == PanelType::Default_Full) {
        PanelD_Comp = p;
        showFloor(*p);
        // Nothing is saved yet: the save at the end of SetPanel writes floor and piece together.
        PutRandomNormal(false);
    } else if (k == PanelType::Default_Empty || k == PanelType::Creator_Empty) {
        // ClearSlots empties the Default slot as well, so the new entry is stored after it.
        // Default_Empty leaves the picture hidden.
        ClearSlots();
        ClearPiece();
        PanelD_Comp = p;
        if (k == PanelType::Creator_Empty) PanelD_Img.Show(*p);
    } else if (k == PanelType::Stele) {
        PanelB_Comp = p;
        PanelB_Img.Show(*p);
        PanelB_Text.Show(std::to_string(PanelB_Value));
    } else if (IsFloorKind(k)) {
        // The layers already in the cell decide here; one refusal leaves the Floor slot as it was.
        if (CheckBoardMission()) {
            PanelF_Comp = p;
            PanelF_Img.Show(*p);
        }
    } else if (IsCake(k) || IsJewelTree(k)) {
        if (IsJewelTree(k)) {
            ClearSlot(PanelSort::Bottom);
            ClearSlot(PanelSort::Floor);
        }
        ClearSlot(PanelSort::Under);
        ClearSlot(PanelSort::Upper);
        ClearSlot(PanelSort::Top);
        ClearPiece();
        PlaceUnder(p, save);
    } else if (IsUnderKind(k)) {
        PlaceUnder(p, save);
    } else if (IsCage(k)) {
        PanelUp_Comp = p;
        PanelUp_Img.Show(*p);
    } else if (IsCreator(k)) {
        for (PanelSort s : {PanelSort::Bottom, PanelSort::Floor, PanelSort::Under, PanelSort::Upper, PanelSort::Top}) ClearSlot(s);
        ClearPiece();
        PanelUp_Comp = p;
        PanelUp_Img.Show(*p);
    } else if (k == PanelType::Warp_In || k == PanelType::Warp_Out) {
        PlaceTop(p, k == PanelType::Warp_In ? TopMarkHigh : TopMarkLow);
        PanelT_Text.Show(std::to_string(PanelT_Value));
    } else if (k == PanelType::FoodArrive || k == PanelType::JellyBearStart) {
        PlaceTop(p, TopMarkHigh);
        PanelT_Text.Hide();
        // SaveCopyData writes PanelT_Value for any Top entry, so a warp's number left here would
        // be saved with this mark.
        PanelT_Value = 0;
    }
    if (save) SaveCopyData();
}

void EBoard::SetPanel_Click(PanelComp* p) {
    if (!p) return;
    const PanelType k = p->m_PanelType;
    if (k == PanelType::Cake_A || k == PanelType::JewelTree_A) {
        const bool cake = k == PanelType::Cake_A;
        SetPanel(p, true);
        // The other three quarters, each only where its cell lies on the board: never into the next row.
        struct Quarter {
            int dx, dy;
            PanelType type;
        };
        const Quarter quarters[] = {
            {1, 0, cake ? PanelType::Cake_B : PanelType::JewelTree_B},
            {0, 1, cake ? PanelType::Cake_C : PanelType::JewelTree_C},
            {1, 1, cake ? PanelType::Cake_D : PanelType::JewelTree_D},
        };
        // On a board nine cells wide, a click on cell 21 fills 22, 30 and 31 as well; in the last
        // column only the quarter below can be added.
        for (const Quarter& q : quarters) {
            if (X + q.dx > LastColumn || Y + q.dy >= MatchDefine::MaxY) continue;
            EBoard* cell = Edit_Mgr ? Edit_Mgr->GetEBoard(INDEX + q.dx + Row * q.dy) : nullptr;
            if (cell) cell->SetPanel(CompManager::GetPanelComp(q.type, p->Defence), true);
        }
        return;
    }
    if (k == PanelType::Stele) {
        for (EBoard* cell : GetSteleBoads(p->Defence)) {
            // The number is set before SetPanel, which shows and saves it. All cells of one stele
            // get the clicked cell's INDEX.
            cell->PanelB_Value = INDEX;
            cell->SetPanel(p, true);
        }
        return;
    }
    SetPanel(p, true);
}

std::vector<EBoard*> EBoard::GetSteleBoads(int shape) {
    struct Shape {
        std::vector<int> cells;
        int wide;
    };
    // Offsets count from the clicked top-left cell in rows of nine, with the largest last. Shape 3
    // clicked on cell 21 covers 21, 22, 30 and 31.
    static const Shape shapes[] = {
        {{0, 1}, 2}, {{0, 9}, 1}, {{0, 1, 9, 10}, 2}, {{0, 1, 2, 9, 10, 11}, 3}, {{0, 1, 9, 10, 18, 19}, 2},
    };
    std::vector<EBoard*> out;
    if (shape < 1 || shape > 5 || !Edit_Mgr) return out;
    const Shape& s = shapes[shape - 1];
    // The last offset catches the bottom edge and the width the right one: shape 4 is three wide,
    // so in column 7 of 0 to 8 it is refused instead of wrapping into the next row.
    if (INDEX + s.cells.back() > LastIndex || X + s.wide - 1 > LastColumn) return out;
    for (int offset : s.cells) {
        EBoard* cell = Edit_Mgr->GetEBoard(INDEX + offset);
        // One unfit cell empties the whole result, so SetPanel_Click places a stele completely or
        // not at all.
        if (!cell) return {};
        if (cell->PanelB_Comp && cell->PanelB_Comp->m_PanelType == PanelType::Stele) return {};
        out.push_back(cell);
    }
    return out;
}

void EBoard::DeletePanel(PanelComp* p) {
    if (!p) return;
    const PanelType k = p->m_PanelType;
    if (IsUnderKind(k)) {
        ClearSlot(PanelSort::Under);
        PanelUn_Img_Sub.Hide();
    } else if (IsFloorKind(k)) {
        ClearSlot(PanelSort::Floor);
    } else if (k == PanelType::Stele) {
        ClearSlot(PanelSort::Bottom);
        PanelB_Value = 0;
        PanelB_Text.Hide();
    } else if (k == PanelType::Creator_Empty || k == PanelType::Default_Empty) {
        SetPanel(CompManager::GetPanelComp(PanelType::Default_Full, -1), true);
    } else if (k == PanelType::Default_Full) {
        ClearSlots();
        ClearPiece();
        // The arrows go before SetPanel saves, so the record gets U alone for this cell.
        if (Drop_EBoard) Drop_EBoard->DeleteDropImage();
        SetPanel(CompManager::GetPanelComp(PanelType::Default_Empty, -1), true);
    } else if (IsTopKind(k)) {
        ClearSlot(PanelSort::Top);
        PanelT_Value = 0;
        PanelT_Text.Hide();
    } else {
        ClearSlot(PanelSort::Upper);
    }
    // Removing a layer that forbade pieces makes room for one; SetItem still refuses it if a
    // remaining layer forbids pieces.
    if (!CheckPossbleItem(p)) PutRandomNormal(false);
    SaveCopyData();
}

// ---- piece, focus, directions -----------------------------------------------------------------------------------

void EBoard::SetItem(ItemComp* entry, bool save) {
    if (!entry || !CheckPossbleItem()) return;
    unlistedPiece.reset();
    Item_Comp = entry;
    Item_Img.Show(*entry);
    if (save) SaveCopyData();
}

void EBoard::DeleteItem(ItemComp* /*entry*/) {
    if (!Item_Comp) return;
    ClearPiece();
    if (Edit_Mgr && Edit_Mgr->isControl) SaveCopyData();
    else PutRandomNormal(true);
}

void EBoard::SetEtc(EtcComp* entry) {
    if (!entry || entry->m_EtcType != EtcType::Focus) return;
    Etc_Img.Show(*entry);
    if (!CCS) return;
    // The focus list is written directly, not by SaveCopyData, and the search keeps an index from
    // being added twice.
    if (std::find(CCS->focus.begin(), CCS->focus.end(), INDEX) == CCS->focus.end()) CCS->focus.push_back(INDEX);
}

void EBoard::DeleteEtc(EtcComp* entry) {
    if (!entry || entry->m_EtcType != EtcType::Focus) return;
    Etc_Img.Hide();
    if (CCS) std::erase(CCS->focus, INDEX);
}

void EBoard::IninDropDir(const std::vector<DROP_DIR>& dirs) {
    if (!Drop_EBoard) return;
    Drop_EBoard->DeleteDropImage();
    for (DROP_DIR d : dirs) SetDropDir(CompManager::GetDropComp(d), false);
    // DeleteDropImage clears the remembered order, so the new one is stored after it. Directions
    // without a palette entry show no arrow, and DropComps leaves them out.
    Drop_EBoard->RememberOrder(dirs);
}

void EBoard::SetDropDir(DropComp* entry, bool save) {
    if (!entry || !Drop_EBoard) return;
    Drop_EBoard->SetDropImage(*entry);
    if (save) SaveCopyData();
}

void EBoard::DeleteDropDir(DropComp* entry) {
    if (!entry || !Drop_EBoard) return;
    // All arrows go, not just the entry's own, and the save then records U because DropComps finds
    // none shown.
    Drop_EBoard->DeleteDropImage();
    SaveCopyData();
}
