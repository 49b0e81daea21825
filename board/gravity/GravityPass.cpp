/*
 * Carries out the refill decisions by climbing from each drop start toward its sources.
 * DropItemRow finds a cell's source, fills the cell by spawn or drop, then climbs into the source,
 * and tries a diagonal slide only when nothing comes straight down. The recursion goes through
 * Board's own methods, and the cells keep the state: drop, Side and the two result flags are
 * rewritten on the way. One depth counter, shared by the climb and the serving test, bounds both.
 */
#include "board/gravity/GravityPass.h"

#include <algorithm>
#include <cstddef>

#include "board/Board.h"
#include "core/data/MatchDefine.h"
#include "core/enums/PanelType.h"
#include "platform/random/Random.h"

namespace {
// A warp exit whose upstream cell can drop pulls from it when a draw in [0, WarpDrawTop] is at most WarpDrawHit.
constexpr float WarpDrawTop = 3.f;
constexpr float WarpDrawHit = 1.f;

bool IsGap(const Board& b) { return b.GetPanel(PanelType::Default_Empty) != nullptr; }
bool OneDirection(const Board& b) { return b.PossibleDrop_Dirs.size() == 1; }
bool SeveralDirections(const Board& b) { return b.PossibleDrop_Dirs.size() > 1; }

// Depth of the chain climb and of the serving test. No chain of a sound record is longer than the board, so a
// deeper climb follows a loop of feeds (cells or warps that lead back to their start) and ends there.
int climbDepth = 0;
// Scope guard: the destructor lowers the depth on every return path, so an early return cannot
// leave the counter raised for later climbs.
struct Climb {
    Climb() { ++climbDepth; }
    ~Climb() { --climbDepth; }
    Climb(const Climb&) = delete;
    Climb& operator=(const Climb&) = delete;
    static bool TooDeep() { return climbDepth > MatchDefine::CellCount; }
};
}  // namespace

void GravityPass::Run(const std::vector<Board*>& starts) {
    for (Board* b : starts)
        if (b) b->GravityDropItemRow(nullptr);
}

bool GravityPass::DropItemRow(Board& cell, Board* pb) {
    const Climb climb;
    if (Climb::TooDeep() || cell.IsPanelFixed()) return false;
    // A chain does not bend inside a gap.
    if (pb) {
        // In spite of its name, this is pb's direct upstream neighbour. It differs from the
        // current cell when DropBoard skipped gap cells between the two.
        const Board* below = pb->Drop();
        if (below && below->Drop_Dir() != pb->Drop_Dir() && !below->m_DefaultPanel) return false;
    }
    // Read once before anything moves; the branches below depend on the state at entry.
    const bool empty = cell.IsNowItemEmpty();
    if (SeveralDirections(cell)) {
        if (!empty) return false;
        // The direction must be settled before GetDropBoard, which follows it upstream.
        cell.ChangeDropDir(nullptr);
    }
    Board* source = cell.drop = cell.GetDropBoard();
    cell.IsCrtItemExist = false;
    cell.IsTopDropPossible = false;

    if (!empty) {
        // A filled cell takes nothing, but the chain above it still gets its step. The result is
        // ignored because this cell has its piece anyway.
        if (source && OneDirection(*source)) source->GravityDropItemRow(&cell);
        cell.IsCrtItemExist = true;
    } else if (!source) {
        cell.IsCrtItemExist = cell.TopSpawnItem();
    } else {
        // A spawn takes precedence over the source's own piece, so the cell is filled from one of
        // them and not both.
        if (cell.CreatorSpawnItem(source)) {
            cell.IsCrtItemExist = true;
        } else if (source->IsNowItemDrop()) {
            cell.IsCrtItemExist = true;
            cell.ItemDrop(source, false);
        }
        // A source with several directions is a drop start of its own and is not climbed from here.
        if (OneDirection(*source)) {
            // Climbing after the drop lets a source that has just given up its piece be refilled
            // in the same pass.
            cell.IsTopDropPossible = source->GravityDropItemRow(&cell);
            // A diagonal slide is considered only if the cell is still without a piece and the
            // chain above reports none on its way.
            if (!cell.IsTopDropPossible && !cell.IsItemExist()) {
                cell.Side = cell.SideDrop(&cell);
                if (cell.Side) {
                    // The neighbour gives its piece sideways only when the cells it feeds straight
                    // are not waiting for one.
                    if (cell.Side->CheckLastDrop()) {
                        cell.IsCrtItemExist = true;
                        cell.ItemDrop(cell.Side, true);
                    }
                } else if (Board* up = cell.Drop(); up && IsGap(*up) && !cell.m_IsWarpInBoard) {
                    Board* left = cell.DropLeft();
                    Board* right = cell.DropRight();
                    // Left is asked first and the test stops at the first success, so at most one
                    // side spawns.
                    if ((left && cell.CreatorSpawnItem_Side(left)) || (right && cell.CreatorSpawnItem_Side(right)))
                        cell.IsCrtItemExist = true;
                }
            }
        }
    }
    // Tells the cell below whether it can expect a piece from here; a true result keeps that cell
    // from pulling one in diagonally.
    return (cell.IsCrtItemExist || cell.IsTopDropPossible) && cell.IsCondItemDrop();
}

Board* GravityPass::DropBoard(Board& cell) {
    if (cell.m_IsWarpOutBoard) {
        const Board* up = cell.Drop();
        // The draw comes last in the condition, so a random number is used up only when the
        // upstream cell could really drop.
        const bool ownSource = up && !up->IsPanelFixed() && up->IsNowItemDrop() &&
                               platform::Random::Range(0.f, WarpDrawTop) <= WarpDrawHit;
        if (!ownSource) return cell.m_WarpInBoard;
    }
    // A record with a loop of gap cells would never end the walk; no walk is longer than the board.
    Board* cur = &cell;
    for (int steps = 0; steps < MatchDefine::CellCount; ++steps) {
        cur = cur->Drop();
        if (!cur) return nullptr;
        if (!IsGap(*cur)) return cur;
        const Board* above = cur->Drop();
        // Stops on the gap cell itself when the cell above it has several directions. For two gaps
        // under an ordinary cell, the walk returns that cell if it has one direction, but the
        // upper gap if it has two.
        if (above && above->PossibleDrop_Dirs.size() >= 2) return cur;
    }
    return nullptr;
}

Board* GravityPass::SideDrop(Board& cell, Board& bd) {
    Board* first = bd.DropLeft();
    Board* second = bd.DropRight();
    if (bd.Side_Dir != SQR_DIR::TOPLEFT) std::swap(first, second);
    auto acceptable = [&cell](const Board* candidate) {
        if (!candidate || !candidate->IsNowItemDrop()) return false;
        const bool sameFlow =
            OneDirection(*candidate) && OneDirection(cell) && candidate->Drop_Dir() == cell.Drop_Dir();
        return sameFlow || cell.IsCheckDropLine(candidate);
    };
    if (acceptable(first)) return first;
    if (acceptable(second)) {
        // The side that worked is tried first next time: with TOPLEFT set and only the right able
        // to drop, the value becomes TOPRIGHT. Success on the first side leaves it unchanged.
        bd.Side_Dir = bd.Side_Dir == SQR_DIR::TOPLEFT ? SQR_DIR::TOPRIGHT : SQR_DIR::TOPLEFT;
        return second;
    }
    return nullptr;
}

bool GravityPass::IsCheckDropLine(const Board& cell, const Board* side) {
    if (!side) return false;
    for (const Board* feeder : cell.Drops()) {
        if (!feeder) continue;
        for (const Board* f : feeder->Drops())
            if (f == side) return true;
    }
    return false;
}

bool GravityPass::Served(const Board* fed) {
    if (!fed) return true;
    // A cell that is no gap and cannot take part in dropping, or whose piece is bursting, must not
    // hold the neighbour back.
    if (!IsGap(*fed) && (!fed->IsCondItemDrop() || fed->m_ItemBrusting)) return true;
    if (fed->IsNowItemEmpty()) return false;
    // A warp entry holding a piece passes the question on to its exit.
    if (fed->m_IsWarpInBoard) return fed->CheckLastDrop();
    return true;
}

bool GravityPass::CheckLastDrop(const Board& cell) {
    const Climb climb;
    // Here the depth limit answers true, unlike in DropItemRow, so a loop of feeds does not block
    // a slide.
    if (Climb::TooDeep()) return true;
    if (cell.m_IsWarpInBoard) return Served(cell.m_WarpOutBoard);
    for (const Board* fed : cell.DropReference())
        if (!Served(fed)) return false;
    return true;
}

void GravityPass::ChangeDropDir(Board& cell) {
    const auto& dirs = cell.PossibleDrop_Dirs;
    if (dirs.size() < 2) return;
    const DROP_DIR drawn = dirs[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(dirs.size())))];
    cell.SetDrop_Dir(drawn);
    const Board* source = cell[drawn];
    // The drawn direction stands if no cell lies there or if its source can drop now.
    if (!source || source->IsNowItemDrop()) return;
    for (DROP_DIR d : dirs) {
        const Board* n = cell[d];
        // There is no break, so the last workable direction in the list wins: if the second and
        // third can drop, the third is kept. If none can, the draw stands.
        if (n && n->IsNowItemDrop()) cell.SetDrop_Dir(d);
    }
}
