// The cell's instant gravity for the auto-play tester: a whole chain is filled within one call, each piece placed
// on its new cell at once.
#include <array>

#include "board/Board.h"
#include "core/data/MatchDefine.h"
#include "board/gravity/CellSpawnRules.h"
#include "board/gravity/SpawnChoice.h"
#include "board/gravity/Spawner.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "core/enums/PanelType.h"

namespace {

// One step upstream: a warp exit is fed by its entry, any other cell by the neighbour of its selected direction.
Board* Upstream(const Board* cell) { return cell->m_IsWarpOutBoard ? cell->m_WarpInBoard : cell->Drop(); }

bool HoldsFood(const Board* cell) {
    if (!cell->IsItemExist()) return false;
    const Item* piece = cell->m_Item.Get();
    return !piece->IsPlainPiece() && dynamic_cast<const FoodItem*>(piece);
}

}  // namespace

void Board::MyGravityDropItemRow_Auto() {
    // A loop of drop directions would bring the walk back to a cell it has filled: it ends there.
    std::array<bool, MatchDefine::CellCount> walked{};
    auto firstVisit = [&walked](const Board* cell) {
        const auto i = static_cast<size_t>(cell->Index());
        if (i >= walked.size() || walked[i]) return i >= walked.size();
        walked[i] = true;
        return true;
    };
    Board* cur = this;
    Board* next = Upstream(this);
    // A cell without floor (a gap, where a chain may start below the playing field) takes no piece; the walk
    // goes on through it as the falling pieces do.
    while (cur && !cur->IsPanelFixed() && firstVisit(cur)) {
        if (cur->m_DefaultPanel) {
            if (cur->PossibleDrop_Dirs.size() > 1) {
                if (!cur->IsNowItemEmpty()) return;
                cur->ChangeDropDir(nullptr);
            }
            if (cur->IsNowItemEmpty()) {
                DropVisits visits;
                cur->ItemDrop_Auto(visits);
            }
        }
        cur = cur->m_IsWarpOutBoard ? cur->m_WarpInBoard : next;
        next = cur ? Upstream(cur) : nullptr;
    }
}

void Board::ItemDrop_Auto(DropVisits& visits) {
    Board* const target = this;
    Board* p = target;
    const Board* foodExit = m_FoodArrive.Get() ? target : nullptr;
    bool sideTurn = false;
    auto spawnHere = [target] {
        target->GetCreateIte_Auto();
        target->SideDropItem_Auto();
    };
    while (true) {
        if (!sideTurn) {
            p = Upstream(p);
            if (p && p->PossibleDrop_Dirs.size() > 1 && p->IsNowItemEmpty()) p->ChangeDropDir(nullptr);
        }
        sideTurn = false;
        if (p) {
            if (!visits.Arrive(p)) {
                spawnHere();
                return;
            }
            if (p == target) return;
            if (!foodExit && p->m_FoodArrive.Get()) foodExit = p;
            // No food piece is pulled past a food exit.
            if (HoldsFood(p) && foodExit && foodExit != target) continue;
            if (!p->m_DefaultPanel && !p->GetPanel(PanelType::Creator_Empty)) continue;
        }
        if (!p) {
            spawnHere();
            return;
        }
        const Board* warpEntry = target->m_IsWarpOutBoard ? target->m_WarpInBoard : nullptr;
        if ((warpEntry && warpEntry->IsNowItemDrop()) || p->isCreato_Autor()) {
            target->ItemProducer(p);
            return;
        }
        if (p->IsNowItemDrop()) {
            target->ItemDrop(p, false);
            return;
        }
        if (p->IsPanelFixed() || !p->IsCondItemDrop()) {
            target->SideDropItem_Auto();
            if (target->m_Item.Get()) return;
            p = target->SideDrop(target);
            if (!p) return;
            sideTurn = true;
        }
        // Otherwise the cell passes pieces but holds none that may fall: the walk goes on upstream.
    }
}

void Board::GetCreateIte_Auto() {
    if (!Spawner::OnSpawnLine(*this)) return;
    if (isTutorialSeed && List_Seed.empty()) isTutorialSeed = false;
    SpawnPiece piece;
    if (isTutorialSeed) {
        piece = {ItemType::Normal, List_Seed.front()};
        List_Seed.erase(List_Seed.begin());
        if (List_Seed.empty()) isTutorialSeed = false;
    } else {
        CellSpawnRules rules(*this);
        piece = SpawnChoice::TopSpawn(rules);
        // The goal keeper has made a food piece here.
        if (piece.type == ItemType::None) return;
    }
    GenItem(piece.type, piece.color, 0, true, false, false);
    if (!m_Item.Get()) return;
    ItemDropMove_Auto(true, false);
}

void Board::SideDropItem_Auto() {
    if (m_Item.Get()) return;
    Side = SideDrop(this);
    if (Side) {
        if (Side->CheckLastDrop()) ItemDrop(Side, true);
        return;
    }
    Board* up = Drop();
    if (!up || !up->GetPanel(PanelType::Default_Empty) || m_IsWarpInBoard) return;
    for (Board* source : {DropLeft(), DropRight()}) {
        if (source && source->isCreato_Autor()) {
            ItemProducer(source);
            return;
        }
    }
}

bool Board::isCreato_Autor() const {
    return m_IsCreatorEmpty || m_IsCreatorFood || m_IsCreatorSprial || m_IsCreatorTimeBomb || m_IsCreatorFoodSprial ||
           m_IsCreatorFoodTimeBomb || m_IsCreatorSprialTimeBomb || m_IsCreatorKey || m_IsCreatorKeyFood ||
           m_IsCreatorKeyTimeBomb;
}

void Board::ItemProducer(Board* source) {
    if (!source) return;
    if (!m_IsWarpOutBoard && source->m_IsCreatorEmpty) {
        GetCreateIte_Auto();
        return;
    }
    // The warp transfer and the other creators place their piece at once under the tester.
    Spawner::CreatorSpawnItem(*this, source);
}

void Board::ItemDropMove_Auto(bool create, bool side) { ItemDropAnim(create, side); }
