/*
 * Judges moves on a snapshot of the grid without performing them: a piece is imagined in a
 * neighbouring cell, and the run cells of its colour beyond that cell are counted. Only the moved
 * piece's own line is looked at, not that of the piece it displaces, so a search of the whole
 * board tries the cells one after another. Lines have priority, and combinations are tested when
 * no line was found. Nothing is kept between calls; the searches that fill a caller's vector clear
 * it first.
 */
#include "engine/match/MoveFinder.h"

namespace {

constexpr SQR_DIR SwitchOrder[] = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT};
constexpr SQR_DIR HintMatchOrder[] = {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::BOTTOM, SQR_DIR::RIGHT};
constexpr int MinRun = 2;  // other cells a run needs for a line of three

bool Swappable(const MoveFinder::Grid& grid, int index) {
    if (index < 0 || index >= MatchDefine::CellCount) return false;
    const MoveFinder::Cell& c = grid[static_cast<size_t>(index)];
    return c.exists && c.swap;
}

}  // namespace

// Works on x and y instead of adding an offset to the index, so a step off the end of a row cannot
// wrap: index 8 going RIGHT gives x = 9 and returns -1, not cell 9.
int MoveFinder::Neighbour(int index, SQR_DIR dir) {
    if (index < 0 || index >= MatchDefine::CellCount) return -1;
    int x = index % MatchDefine::MaxX;
    int y = index / MatchDefine::MaxX;
    switch (dir) {
        case SQR_DIR::TOP: --y; break;
        case SQR_DIR::BOTTOM: ++y; break;
        case SQR_DIR::LEFT: --x; break;
        case SQR_DIR::RIGHT: ++x; break;
        default: return -1;
    }
    if (x < 0 || x >= MatchDefine::MaxX || y < 0 || y >= MatchDefine::MaxY) return -1;
    return x + MatchDefine::MaxX * y;
}

SQR_DIR MoveFinder::Opposite(SQR_DIR dir) {
    switch (dir) {
        case SQR_DIR::TOP: return SQR_DIR::BOTTOM;
        case SQR_DIR::BOTTOM: return SQR_DIR::TOP;
        case SQR_DIR::LEFT: return SQR_DIR::RIGHT;
        case SQR_DIR::RIGHT: return SQR_DIR::LEFT;
        default: return SQR_DIR::NONE;
    }
}

// The cell `index` itself is not added, and the first cell that breaks the run ends it, so equal
// colours behind a gap do not count.
void MoveFinder::Run(const Grid& grid, int index, ColorType color, SQR_DIR dir, std::vector<int>& out) {
    for (int n = Neighbour(index, dir); n >= 0; n = Neighbour(n, dir)) {
        const Cell& c = grid[static_cast<size_t>(n)];
        if (!c.exists || !c.run || c.color != color) return;
        out.push_back(n);
    }
}

int MoveFinder::RunLength(const Grid& grid, int index, ColorType color, SQR_DIR dir) {
    int length = 0;
    for (int n = Neighbour(index, dir); n >= 0; n = Neighbour(n, dir)) {
        const Cell& c = grid[static_cast<size_t>(n)];
        if (!c.exists || !c.run || c.color != color) break;
        ++length;
    }
    return length;
}

// `exception` leaves out the side the piece comes from, because the grid still shows the piece in
// its old cell. A piece moving TOP from 40 to 31 passes BOTTOM, so 40 is not counted; matching
// cells at 30 and 32 then give 1 + 1 = 2, a line of three.
bool MoveFinder::IsPossibleMatch(const Grid& grid, int index, ColorType color, SQR_DIR exception) {
    if (!Swappable(grid, index)) return false;
    auto along = [&](SQR_DIR dir) { return dir == exception ? 0 : RunLength(grid, index, color, dir); };
    return along(SQR_DIR::LEFT) + along(SQR_DIR::RIGHT) >= MinRun ||
           along(SQR_DIR::TOP) + along(SQR_DIR::BOTTOM) >= MinRun;
}

bool MoveFinder::IsPossibleCombin(const Grid& grid, int a, int b, const Combines& combines) {
    // An empty `combines` has to be caught here, since calling an empty std::function throws.
    if (!Swappable(grid, a) || !Swappable(grid, b) || !combines) return false;
    return combines(a, b) || combines(b, a);
}

void MoveFinder::GetCanSwitching(const Grid& grid, int index, const Combines& combines, std::vector<int>& out) {
    out.clear();
    if (!Swappable(grid, index)) return;
    const Cell& c = grid[static_cast<size_t>(index)];
    if (c.match) {
        for (SQR_DIR dir : SwitchOrder) {
            const int n = Neighbour(index, dir);
            if (n >= 0 && IsPossibleMatch(grid, n, c.color, Opposite(dir))) out.push_back(n);
        }
        if (!out.empty()) return;
    }
    for (SQR_DIR dir : SwitchOrder) {
        const int n = Neighbour(index, dir);
        if (n >= 0 && IsPossibleCombin(grid, index, n, combines)) out.push_back(n);
    }
}

bool MoveFinder::HasNoMove(const Grid& grid, const Combines& combines) {
    std::vector<int> moves;
    moves.reserve(4);
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        GetCanSwitching(grid, i, combines, moves);
        if (!moves.empty()) return false;
    }
    return true;
}

void MoveFinder::GetPossibleMatch(const Grid& grid, int index, ColorType color, SQR_DIR exception,
                                  std::vector<int>& out, std::vector<int>& scratch) {
    out.clear();
    scratch.clear();
    if (!Swappable(grid, index)) return;
    if (exception != SQR_DIR::LEFT) Run(grid, index, color, SQR_DIR::LEFT, out);
    if (exception != SQR_DIR::RIGHT) Run(grid, index, color, SQR_DIR::RIGHT, out);
    // A lone row cell must go before the column is added: with one match to the left and two
    // above, the result would otherwise hold a cell outside the line. An empty `out` therefore
    // means no line.
    if (out.size() < MinRun) out.clear();
    if (exception != SQR_DIR::TOP) Run(grid, index, color, SQR_DIR::TOP, scratch);
    if (exception != SQR_DIR::BOTTOM) Run(grid, index, color, SQR_DIR::BOTTOM, scratch);
    if (scratch.size() >= MinRun) out.insert(out.end(), scratch.begin(), scratch.end());
}

void MoveFinder::GetHintBoard(const Grid& grid, const Combines& combines, std::vector<int>& out,
                              std::vector<int>& scratchX, std::vector<int>& scratchY) {
    out.clear();
    for (int i = MatchDefine::CellCount - 1; i >= 0; --i) {
        const Cell& c = grid[static_cast<size_t>(i)];
        if (!c.exists || !c.swap || !c.match) continue;
        for (SQR_DIR dir : HintMatchOrder) {
            const int n = Neighbour(i, dir);
            if (n < 0) continue;
            GetPossibleMatch(grid, n, c.color, Opposite(dir), scratchX, scratchY);
            if (scratchX.empty()) continue;
            out.assign(scratchX.begin(), scratchX.end());
            out.push_back(i);
            return;
        }
    }
    // A separate second scan, so that a combination is shown only after the whole grid has failed
    // to offer a line. The `match` flag is not asked for here; both cells just have to be
    // swappable.
    for (int i = MatchDefine::CellCount - 1; i >= 0; --i) {
        if (!Swappable(grid, i)) continue;
        for (SQR_DIR dir : SwitchOrder) {
            const int n = Neighbour(i, dir);
            if (n >= 0 && IsPossibleCombin(grid, i, n, combines)) {
                out = {i, n};
                return;
            }
        }
    }
}
