/*
 * Plays a candidate move forward on a shadow of the board, which keeps a look-ahead piece, a list
 * of temporary pieces and a touched flag for every cell, all found by the cell's index. Setting or
 * creating a piece touches the cell, so ResetTouched can undo a trial by visiting just those
 * cells. The refill methods search towards the feeding side, through warps, for a piece to move
 * into an empty cell. The match walks count runs of one colour, on the real board or on the
 * look-ahead pieces.
 */
#include "tools/autoplay/VirtualBoard.h"

#include <algorithm>

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "core/pool/ObjectPool.h"
#include "platform/object/GameObject.h"
#include "tools/AutoPlayManager.h"

namespace {
// The cast turns a negative index into a huge one, so a cell must pass Valid before its slot is
// used.
size_t Slot(const Board* bd) { return static_cast<size_t>(bd->Index()); }
bool Valid(const Board* bd) { return bd && bd->Index() >= 0 && bd->Index() < MatchDefine::CellCount; }
bool Walkable(const Board* bd) { return bd && !bd->IsPanelFixed() && bd->m_DefaultPanel; }
// Where a cell is fed from: a warp exit from its entry, otherwise the side of its drop direction.
Board* Upstream(const Board* bd) {
    if (bd->m_IsWarpOutBoard) return bd->m_WarpInBoard;
    return VirtualBoard::VirtualDrop(bd);
}
}  // namespace

VirtualBoard::~VirtualBoard() = default;

Item* VirtualBoard::VirtualItem(const Board* bd) const { return Valid(bd) ? m_Items[Slot(bd)] : nullptr; }

void VirtualBoard::SetVirtualItem(const Board* bd, Item* item) {
    if (!Valid(bd)) return;
    m_Items[Slot(bd)] = item;
    Touch(bd);
}

// The cell must be valid, which both callers check first. The flag keeps a cell from being listed
// twice, however often it is set in one trial.
void VirtualBoard::Touch(const Board* bd) {
    if (m_Touched[Slot(bd)]) return;
    m_Touched[Slot(bd)] = true;
    m_TouchedCells.push_back(bd);
}

bool VirtualBoard::Touched(const Board* bd) const { return Valid(bd) && m_Touched[Slot(bd)]; }

void VirtualBoard::ResetTouched() {
    // The same order as a reset walking the board from its last cell: temporary pieces go back in that order.
    std::sort(m_TouchedCells.begin(), m_TouchedCells.end(),
              [](const Board* a, const Board* b) { return a->Index() > b->Index(); });
    // VirtualItemReset erases its cell from m_TouchedCells, so the loop runs over a list moved
    // aside; that also leaves those erases an empty list to search.
    std::vector<const Board*> cells;
    cells.swap(m_TouchedCells);
    for (const Board* bd : cells) VirtualItemReset(bd);
    cells.clear();
    if (m_TouchedCells.empty()) m_TouchedCells.swap(cells);  // keeps the list's storage
}

void VirtualBoard::VirtualItemReset(const Board* bd) {
    if (!Valid(bd)) return;
    m_Items[Slot(bd)] = bd->m_Item.Get();
    if (m_Touched[Slot(bd)]) {
        m_Touched[Slot(bd)] = false;
        std::erase(m_TouchedCells, bd);
    }
    std::vector<Item*>& made = m_Created[Slot(bd)];
    if (ObjectPool* pool = ObjectPool::Instance)
        for (Item* piece : made) pool->Restore(piece->gameObject());
    made.clear();
}

// The new piece is recorded for its return but not placed: VirtualItem shows it only once the
// caller passes it to SetVirtualItem. Null comes back for an invalid cell, a missing ItemManager
// or a failed creation.
Item* VirtualBoard::VirtualCreateItem(Board* bd, ItemType type, ColorType color) {
    ItemManager* factory = ItemManager::Instance;
    Item* piece = factory && Valid(bd) ? factory->CreateItem(type) : nullptr;
    if (!piece) return nullptr;
    piece->Init(bd, type, color, 0, false);
    m_Created[Slot(bd)].push_back(piece);
    Touch(bd);
    return piece;
}

int VirtualBoard::TemporaryCount() const {
    int n = 0;
    for (const auto& made : m_Created) n += static_cast<int>(made.size());
    return n;
}

Board* VirtualBoard::GetVirtualDrop(const Board* bd, DROP_DIR dir) {
    if (!bd) return nullptr;
    switch (dir) {
        case DROP_DIR::U: return bd->Top();
        case DROP_DIR::D: return bd->Bottom();
        case DROP_DIR::L: return bd->Left();
        case DROP_DIR::R: return bd->Right();
        default: return nullptr;
    }
}

DROP_DIR VirtualBoard::VirtualDrop_Dir(const Board* bd) { return bd ? bd->Drop_Dir() : DROP_DIR::List; }

void VirtualBoard::SetVirtualDrop_Dir(Board* bd, DROP_DIR dir) {
    if (bd) bd->SetDrop_Dir(dir);
}

std::vector<Board*> VirtualBoard::VirtualDrops(const Board* bd) {
    std::vector<Board*> out;
    if (bd)
        for (DROP_DIR dir : bd->PossibleDrop_Dirs) out.push_back(GetVirtualDrop(bd, dir));
    return out;
}

Board* VirtualBoard::VirtualDrop(const Board* bd) { return bd ? GetVirtualDrop(bd, bd->Drop_Dir()) : nullptr; }

// Left is taken as seen from the cell facing its feeding side: facing down, for D, the left hand
// points to the bottom-right cell. VirtualDropRight mirrors it.
Board* VirtualBoard::VirtualDropLeft(const Board* bd) {
    if (!bd) return nullptr;
    switch (bd->Drop_Dir()) {
        case DROP_DIR::U: return bd->TopLeft();
        case DROP_DIR::D: return bd->BottomRight();
        case DROP_DIR::L: return bd->BottomLeft();
        case DROP_DIR::R: return bd->TopRight();
        default: return nullptr;
    }
}

Board* VirtualBoard::VirtualDropRight(const Board* bd) {
    if (!bd) return nullptr;
    switch (bd->Drop_Dir()) {
        case DROP_DIR::U: return bd->TopRight();
        case DROP_DIR::D: return bd->BottomLeft();
        case DROP_DIR::L: return bd->TopLeft();
        case DROP_DIR::R: return bd->BottomRight();
        default: return nullptr;
    }
}

bool VirtualBoard::IsCreatorCell(const Board* bd) {
    return bd->m_IsCreatorEmpty || bd->m_IsCreatorFood || bd->m_IsCreatorSprial || bd->m_IsCreatorTimeBomb ||
           bd->m_IsCreatorFoodSprial || bd->m_IsCreatorFoodTimeBomb || bd->m_IsCreatorSprialTimeBomb ||
           bd->m_IsCreatorKey || bd->m_IsCreatorKeyFood || bd->m_IsCreatorKeyTimeBomb;
}

// Works from bd towards the source: an empty cell pulls a piece in before the walk moves on to the
// cell that feeds it. MaxWalkSteps ends the walk should warps or drop directions form a loop.
void VirtualBoard::VirtualMyGravityDropItemRow(Board* bd) {
    if (!bd) return;
    Board* up = Upstream(bd);
    Board* cur = bd;
    for (int steps = 0; Walkable(cur) && steps < AutoPlayManager::MaxWalkSteps; ++steps) {
        if (cur->PossibleDrop_Dirs.size() > 1) {
            if (!cur->IsNowItemEmpty()) return;
            cur->ChangeDropDir(cur);
        }
        if (cur->IsNowItemEmpty()) VirtualDropItem(cur);
        cur = cur->m_IsWarpOutBoard ? cur->m_WarpInBoard : up;
        if (cur) up = GetVirtualDrop(cur, cur->Drop_Dir());
    }
}

void VirtualBoard::VirtualDropItem(Board* e) {
    if (!Valid(e)) return;
    // When e is itself an arrival cell, arrival stays e for the whole search, so the food test
    // below never skips and a food piece may drop into e.
    Board* arrival = e->m_FoodArrive ? e : nullptr;
    Board* src = e;
    for (int steps = 0; steps < AutoPlayManager::MaxWalkSteps; ++steps) {
        src = Upstream(src);
        if (src && src->PossibleDrop_Dirs.size() > 1) {
            if (!src->IsNowItemEmpty()) return;
            src->ChangeDropDir(src);
        }
        if (src && !arrival && src->m_FoodArrive) arrival = src;
        // A food piece meets the arrival cell above e first and stays where it is.
        if (src && dynamic_cast<FoodItem*>(VirtualItem(src)) && arrival && arrival != e) continue;
        // A cell with neither a default panel nor a Creator_Empty panel is a gap: the search
        // passes over it and looks further along the feed.
        if (src && !src->m_DefaultPanel && !src->GetPanel(PanelType::Creator_Empty)) continue;
        if (!src) return;
        if (e->m_IsWarpOutBoard && e->m_WarpInBoard && e->m_WarpInBoard->IsNowItemDrop()) return;
        if (IsCreatorCell(src)) return;
        if (src->IsNowItemDrop()) {
            // The piece moves by two writes, so both cells become touched and the next
            // ResetTouched restores them.
            SetVirtualItem(e, VirtualItem(src));
            SetVirtualItem(src, nullptr);
            return;
        }
    }
}

// The starting cell is neither tested nor appended, so the caller accounts for it through count:
// starting from 1, two matching neighbours return 3. isJam is only ever raised, so one variable
// can serve several directions.
int VirtualBoard::FindMatches_Dir_Recursive(Board* bd, ColorType color, SQR_DIR dir, bool& isJam,
                                            std::vector<Board*>& boards, int count) {
    Board* cur = bd;
    for (int steps = 0; cur && steps < MatchDefine::MaxX; ++steps) {
        Board* n = (*cur)[dir];
        if (!n) break;
        // The piece's own tests first: most neighbours end the run on their colour, before their layers are read.
        const Item* piece = n->m_Item.Get();
        if (!piece || !piece->Match || piece->m_Color != color) break;
        if (n->m_ItemBrusting || n->m_DropAnim || !n->IsPanelItemMatch()) break;
        if (!isJam) isJam = n->m_IsJamBoard;
        boards.push_back(n);
        ++count;
        cur = n;
    }
    return count;
}

int VirtualBoard::VirtualFindMatches_Dir_Recursive(Board* bd, ColorType color, SQR_DIR dir, bool& isJam,
                                                   std::vector<Board*>& boards, int count) const {
    Board* cur = bd;
    for (int steps = 0; cur && steps < MatchDefine::MaxX; ++steps) {
        Board* n = (*cur)[dir];
        if (!n) break;
        const Item* real = n->m_Item.Get();
        const Item* piece = VirtualItem(n);
        // Colour comes from the look-ahead piece while Match is read from the real one, so a cell
        // must hold both to continue the run.
        if (!piece || !real || !real->Match || piece->m_Color != color) break;
        if (n->m_ItemBrusting || n->m_DropAnim || !n->IsPanelItemMatch()) break;
        if (!isJam) isJam = n->m_IsJamBoard;
        boards.push_back(n);
        ++count;
        cur = n;
    }
    return count;
}
