/*
 * Puts new pieces into cells and starts their fall. TopSpawnItem serves chain heads on the spawn
 * line, taking tutorial seeds before it asks the rules. CreatorSpawnItem serves cells below a
 * spawner and warp exits, and returns false when the source offers no spawn, so that the gravity
 * step can drop the source's own piece instead. The seed list and its flag are static on Board, so
 * all cells draw from one queue.
 */
#include "board/gravity/Spawner.h"

#include "board/Board.h"
#include "board/gravity/CellSpawnRules.h"
#include "board/gravity/SpawnChoice.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"
#include "core/data/Stage.h"

namespace {
// Creates the chosen piece falling into the cell and starts its motion; true when a piece stands there.
bool Enter(Board& cell, const SpawnPiece& piece) {
    if (piece.type != ItemType::None) cell.GenItem(piece.type, piece.color, 0, true, false, false);
    // Checked after generation because a food piece was placed by the rule and not by the line
    // above.
    if (!cell.m_Item.Get()) return false;
    cell.ItemDropAnim(true, false);
    return true;
}
}  // namespace

bool Spawner::OnSpawnLine(const Board& cell) {
    const Stage* stage = cell.m_CSD;
    // The range test has to precede the array reads below, which use X and Y as indexes.
    if (!stage || cell.X < 0 || cell.X >= MatchDefine::MaxX || cell.Y < 0 || cell.Y >= MatchDefine::MaxY) return false;
    if (!stage->defaultSpawnLine[static_cast<size_t>(cell.X)]) return false;
    // The column flag is required in either case; the row flag counts only when the stage uses its
    // own gravity.
    return !stage->isUseGravity || stage->defaultSpawnLineY[static_cast<size_t>(cell.Y)];
}

bool Spawner::TopSpawnItem(Board& cell) {
    if (!OnSpawnLine(cell)) return false;
    // A seeding with no colour left has ended.
    if (Board::isTutorialSeed && Board::List_Seed.empty()) Board::isTutorialSeed = false;
    if (Board::isTutorialSeed) {
        const ColorType seed = Board::List_Seed.front();
        Board::List_Seed.erase(Board::List_Seed.begin());
        // Ends the seeding with the last colour, so the next spawn already goes through the rules.
        if (Board::List_Seed.empty()) Board::isTutorialSeed = false;
        return Enter(cell, {ItemType::Normal, seed});
    }
    CellSpawnRules rules(cell);
    return Enter(cell, SpawnChoice::TopSpawn(rules));
}

bool Spawner::CreatorSpawnItem(Board& cell, Board* top) {
    if (!top) return false;
    if (cell.m_IsWarpOutBoard) {
        if (!top->IsNowItemDrop()) return false;
        // The exit's piece is made from the entry's, so this must run before the entry's piece is
        // destroyed.
        cell.WarpOutItemCreate(top);
        cell.WarpInItemDestroy(top);
        return true;
    }
    // This kind spawns as a chain head does, so the receiving cell must itself lie on the spawn
    // line.
    if (top->m_IsCreatorEmpty) return cell.TopSpawnItem();
    const std::optional<PanelType> kind = SpawnChoice::CreatorOf(*top);
    if (!kind) return false;
    CellSpawnRules rules(cell);
    const std::optional<SpawnPiece> piece = SpawnChoice::Creator(*kind, rules);
    if (!piece) return false;
    if (piece->type != ItemType::None) cell.GenItem(piece->type, piece->color, 0, true, false, false);
    if (Panel* layer = top->GetPanel(*kind)) layer->AddAction();
    if (cell.m_Item.Get()) cell.ItemDropAnim(true, false);
    // Reports a spawn even if the cell holds no piece at this point, whereas Enter would return
    // false.
    return true;
}

bool Spawner::CreatorSpawnItem_Side(Board& cell, Board* side) {
    return side && side->m_IsCreatorEmpty && cell.TopSpawnItem();
}
