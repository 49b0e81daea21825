/*
 * Builds the list of cells a butterfly may fly to, from the board cells and the stage goals.
 * Candidates tries one special goal group first, then the ordinary goals, then the fall-backs, and
 * each later step runs only while the list is still empty. ForGoal applies the test for a single
 * goal kind, and cake cells are turned into their remaining quarters through CakeTopLeft and
 * RemainCake. No state is kept between calls, and the cells passed in must not be null.
 */
#include "engine/ability/ButterflyTargets.h"

#include <algorithm>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/panels/Panel.h"

namespace {

// RemainCake leaves out a quarter whose Defence equals this; a quarter at 0 still counts as
// remaining.
constexpr int UsedUpQuarter = -1;

// Both food tests are range checks, so the food entries must stay contiguous in MissionKind and in
// ItemType.
bool IsFoodKind(MissionKind k) { return k >= MissionKind::StrawberryCake && k <= MissionKind::Hamburger; }
bool IsFoodPiece(ItemType t) { return t >= ItemType::Misson_Food1 && t <= ItemType::Misson_Food6; }

// Bursting neither its piece nor a layer.
bool Open(const Board* b) { return !b->m_ItemBrusting && !b->m_PanelBrusting; }
bool Uncaged(const Board* b) { return !b->GetPanel(PanelType::Bottle_Cage); }
bool Has(const Board* b, PanelType t) { return b->GetPanel(t) != nullptr; }

// Its piece can burst now, is of `type` and the cell is uncaged.
bool PieceTarget(const Board* b, ItemType type) {
    return b->IsNowItemBrust() && b->m_Item->m_ItemType == type && Uncaged(b);
}

// Open, uncaged and holding a layer of `type`.
bool LayerTarget(const Board* b, PanelType type) { return Open(b) && Has(b, type) && Uncaged(b); }

// After the first checks an empty layer list qualifies at once; otherwise the front layer alone
// decides, and it must be burstable with a Defence of at least 1.
bool JamTarget(const Board* b) {
    if (!Open(b) || b->IsPanelNeverMission() || Has(b, PanelType::Jam)) return false;
    if (b->m_ListPanel.empty()) return true;
    const Panel* lowest = b->m_ListPanel.front().Get();
    return lowest && lowest->PanelBrust && lowest->Defence >= 1;
}

bool IsCakeType(PanelType t) { return t >= PanelType::Cake_A && t <= PanelType::Cake_D; }

const Panel* CakePanelOf(const Board* b) {
    if (!b) return nullptr;
    for (const auto& p : b->m_ListPanel)
        if (const Panel* panel = p.Get(); panel && IsCakeType(panel->m_PanelType)) return panel;
    return nullptr;
}

// A cake cell adds its cake's remaining quarters, any other cell itself.
void AddCellOrCake(std::vector<Board*>& out, Board* b) {
    // A cell flagged as cake but without a cake layer adds nothing: CakeTopLeft gives null and
    // RemainCake returns an empty list for it.
    if (b->m_IsCakeBoard) {
        const std::vector<Board*> quarters = ButterflyTargets::RemainCake(ButterflyTargets::CakeTopLeft(b));
        out.insert(out.end(), quarters.begin(), quarters.end());
    } else {
        out.push_back(b);
    }
}

void FoodTargets(const std::vector<Board*>& cells, std::vector<Board*>& out) {
    for (Board* food : cells) {
        if (!food->m_Item || !IsFoodPiece(food->m_Item->m_ItemType)) continue;
        if (Has(food, PanelType::Bottle_Cage) || Has(food, PanelType::Lolly_Cage)) continue;
        // The targets are the cells in the food's DropReference list, not the food's own cell; two
        // foods that share such a cell add it twice.
        for (Board* fed : food->DropReference())
            if (fed && fed->IsNowBoardBrust()) AddCellOrCake(out, fed);
    }
}

}  // namespace

Board* ButterflyTargets::CakeTopLeft(Board* cell) {
    const Panel* cake = CakePanelOf(cell);
    if (!cake) return nullptr;
    // Each quarter type fixes its place in the 2x2 cake, so one step back finds the top-left: D
    // goes up and left, B only left, C only up.
    switch (cake->m_PanelType) {
        case PanelType::Cake_A: return cell;
        case PanelType::Cake_B: return cell->Left();
        case PanelType::Cake_C: return cell->Top();
        case PanelType::Cake_D: return cell->TopLeft();
        default: return nullptr;
    }
}

std::vector<Board*> ButterflyTargets::RemainCake(Board* a) {
    std::vector<Board*> out;
    if (!a) return out;
    // CakePanelOf accepts null, so a null neighbour is skipped like a cell without cake.
    for (Board* q : {a, a->Right(), a->Bottom(), a->BottomRight()})
        if (const Panel* cake = CakePanelOf(q); cake && cake->Defence != UsedUpQuarter) out.push_back(q);
    return out;
}

std::vector<Board*> ButterflyTargets::ForGoal(const std::vector<Board*>& cells, MissionKind kind) {
    std::vector<Board*> out;
    if (IsFoodKind(kind)) {
        FoodTargets(cells, out);
        return out;
    }
    for (Board* b : cells) {
        bool take = false;
        switch (kind) {
            case MissionKind::Red:
            case MissionKind::Yellow:
            case MissionKind::Green:
            case MissionKind::Blue:
            case MissionKind::Purple:
            case MissionKind::Orange:
                // The colour is compared by number, so the six colour kinds must keep the same
                // values in MissionKind and ColorType.
                take = PieceTarget(b, ItemType::Normal) && static_cast<int>(b->m_Item->m_Color) == static_cast<int>(kind);
                break;
            case MissionKind::Donut: take = PieceTarget(b, ItemType::Donut); break;
            case MissionKind::Spiral: take = PieceTarget(b, ItemType::Spiral); break;
            case MissionKind::Bottle: take = PieceTarget(b, ItemType::Key); break;
            case MissionKind::TimeBomb: take = PieceTarget(b, ItemType::TimeBomb); break;
            case MissionKind::Bear: take = PieceTarget(b, ItemType::JellyBear); break;
            case MissionKind::Bread: take = LayerTarget(b, PanelType::Bread_Block); break;
            // Unlike the kinds that go through LayerTarget, this one also counts a cell that holds
            // a Bottle_Cage.
            case MissionKind::LollyCage: take = Open(b) && Has(b, PanelType::Lolly_Cage); break;
            case MissionKind::IceCage: take = LayerTarget(b, PanelType::Ice_Cage); break;
            case MissionKind::Cracker: take = LayerTarget(b, PanelType::Cracker); break;
            case MissionKind::S_Tree: take = LayerTarget(b, PanelType::S_Tree); break;
            case MissionKind::IceCream: take = LayerTarget(b, PanelType::IceCream_Block); break;
            case MissionKind::Wafer:
                take = LayerTarget(b, PanelType::Wafer_floor) && b->IsNowPanelBrustDestroy() && !Has(b, PanelType::Ring);
                break;
            case MissionKind::Jam: take = JamTarget(b); break;
            case MissionKind::Stele: take = LayerTarget(b, PanelType::Stele) && Has(b, PanelType::Stele_Hide); break;
            default: break;
        }
        if (take) out.push_back(b);
    }
    return out;
}

std::vector<Board*> ButterflyTargets::Candidates(const std::vector<Board*>& cells,
                                                 const std::vector<MissionInfo>& goals, bool isJam) {
    auto any = [&](auto pred) { return std::any_of(goals.begin(), goals.end(), pred); };
    std::vector<Board*> out;

    // Only one branch of this chain runs. With a stele goal but no hidden stele in reach, wafers,
    // jam and food are not tried and the search goes on with the ordinary goals.
    if (any([](const MissionInfo& m) { return m.kind == MissionKind::Stele; })) {
        out = ForGoal(cells, MissionKind::Stele);
    } else if (any([](const MissionInfo& m) { return m.kind == MissionKind::Wafer && m.count >= 1; })) {
        out = ForGoal(cells, MissionKind::Wafer);
    } else if (isJam) {
        out = ForGoal(cells, MissionKind::Jam);
    } else if (any([](const MissionInfo& m) { return IsFoodKind(m.kind) && m.count >= 1; })) {
        FoodTargets(cells, out);
    }

    if (out.empty())
        for (const MissionInfo& m : goals) {
            if (m.count < 1 || m.kind == MissionKind::Stele || m.kind == MissionKind::Wafer ||
                m.kind == MissionKind::Jam || IsFoodKind(m.kind))
                continue;
            // Lists are joined without removing duplicates, so two goals of the same kind double
            // the weight of their cells.
            const std::vector<Board*> more = ForGoal(cells, m.kind);
            out.insert(out.end(), more.begin(), more.end());
        }

    // A bottle goal blocks this step even when its count is already 0.
    if (out.empty() && !any([](const MissionInfo& m) { return m.kind == MissionKind::Bottle; }))
        out = ForGoal(cells, MissionKind::Bottle);

    if (out.empty())
        for (Board* b : cells) {
            if (b->m_ItemBrusting || !b->IsNowPanelBrustDestroy()) continue;
            if (!b->m_IsCakeBoard)
                out.push_back(b);
            else if (CakeTopLeft(b) == b)
                AddCellOrCake(out, b);
        }

    if (out.empty())
        for (Board* b : cells)
            if (b->IsNowItemBrust()) out.push_back(b);
    return out;
}
