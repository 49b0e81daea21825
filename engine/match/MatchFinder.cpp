/*
 * Finds the matched shapes on a grid of cells and decides which special piece each one creates and
 * where. Find runs one pass per ItemType, from the highest value down, and at each marked cell
 * gathers the runs or the square of its colour, which Qualifies then judges for that pass. An
 * accepted shape clears the marks of its cells, so earlier passes take precedence over later ones.
 * The grid itself is only read; marks are tracked in a local copy.
 */
#include "engine/match/MatchFinder.h"

namespace {

constexpr int MaxX = MatchDefine::MaxX;
constexpr int MaxY = MatchDefine::MaxY;
// Bits 5, 6, 9 and 10: each arm of the L lies wholly on one side of the corner.
constexpr int BombMasks = 0x660;
// The highest bit set in BombMasks; the two must change together.
constexpr int MaxBombMask = 10;

// Cells are numbered row by row: with MaxX 9, index 20 is x 2, y 2.
constexpr int X(int index) { return index % MaxX; }
constexpr int Y(int index) { return index / MaxX; }

// The neighbour of `index` at (dx, dy), or -1 off the grid.
int Neighbour(int index, int dx, int dy) {
    // x and y are tested apart, so a step past the end of a row gives -1 and not the first cell of
    // the next row.
    const int x = X(index) + dx;
    const int y = Y(index) + dy;
    if (x < 0 || x >= MaxX || y < 0 || y >= MaxY) return -1;
    return x + MaxX * y;
}

bool SameColour(const MatchFinder::Grid& grid, int index, ColorType color) {
    // The index test must come first, because Neighbour passes -1 for cells off the grid.
    return index >= 0 && grid[static_cast<size_t>(index)].matchable && grid[static_cast<size_t>(index)].color == color;
}

// The cells of one run or square without a heap allocation: a row or column holds at most MaxX - 1 others.
struct CellList {
    // Left uninitialised; only the first `count` entries may be read, which is what view()
    // exposes.
    std::array<int, MaxX> at;
    size_t count = 0;
    void push_back(int i) { at[count++] = i; }
    void clear() { count = 0; }
    size_t size() const { return count; }
    std::span<const int> view() const { return {at.data(), count}; }
};
static_assert(MaxX == MaxY, "a run list holds the longer side");

// Appends same-coloured matchable cells from the nearest outwards and stops at the first other
// cell or the edge. The start cell itself is neither tested nor added.
template <class List>
void Walk(const MatchFinder::Grid& grid, int index, int dx, int dy, List& out) {
    const ColorType c = grid[static_cast<size_t>(index)].color;
    for (int n = Neighbour(index, dx, dy); SameColour(grid, n, c); n = Neighbour(n, dx, dy)) out.push_back(n);
}

// Lists the others in the line, without the origin: for an origin at x 4 and equal cells at 2, 3
// and 5 the order is 3, 2, 5. Fewer than two others make no line of three, so the list is emptied.
template <class List>
void Run(const MatchFinder::Grid& grid, int index, int dx, int dy, List& out) {
    out.clear();
    Walk(grid, index, -dx, -dy, out);
    Walk(grid, index, dx, dy, out);
    if (out.size() < 2) out.clear();
}

// Takes the first of the four 2x2 blocks around the cell that is all one colour, so the result
// holds either three cells or none.
template <class List>
void SquareOf(const MatchFinder::Grid& grid, int index, List& out) {
    out.clear();
    const ColorType c = grid[static_cast<size_t>(index)].color;
    static constexpr int blocks[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (const auto& b : blocks) {
        const int vertical = Neighbour(index, 0, b[1]);
        const int horizontal = Neighbour(index, b[0], 0);
        const int diagonal = Neighbour(index, b[0], b[1]);
        if (SameColour(grid, vertical, c) && SameColour(grid, horizontal, c) && SameColour(grid, diagonal, c)) {
            out.push_back(vertical);
            out.push_back(horizontal);
            out.push_back(diagonal);
            return;
        }
    }
}

}  // namespace

void MatchFinder::RunX(const Grid& grid, int index, std::vector<int>& out) { Run(grid, index, 1, 0, out); }

void MatchFinder::RunY(const Grid& grid, int index, std::vector<int>& out) { Run(grid, index, 0, 1, out); }

void MatchFinder::Square(const Grid& grid, int index, std::vector<int>& out) { SquareOf(grid, index, out); }

// Builds a bit set of the sides the cells lie on: 1 for smaller x, 2 for larger x, 4 for larger y,
// 8 for smaller y. An arm to larger x and one to larger y give 6; cells on both x sides plus
// larger y give 7.
int MatchFinder::SideMask(int origin, std::span<const int> listX, std::span<const int> listY) {
    int mask = 0;
    for (int c : listX) mask |= X(c) >= X(origin) ? 2 : 1;
    for (int c : listY) mask |= Y(c) < Y(origin) ? 8 : 4;
    return mask;
}

bool MatchFinder::Qualifies(ItemType pass, int origin, std::span<const int> listX, std::span<const int> listY) {
    const size_t nx = listX.size();
    const size_t ny = listY.size();
    switch (pass) {
        // The lists leave out the origin, so four others mean five in a line.
        case ItemType::Rainbow: return nx > 3 || ny >= 4;
        case ItemType::Bomb: {
            if (nx < 2 || ny < 2) return false;
            const int mask = SideMask(origin, listX, listY);
            // Mask 6 passes since bit 6 is set in BombMasks; mask 7, a T shape, does not.
            return mask <= MaxBombMask && ((BombMasks >> mask) & 1) != 0;
        }
        // This also accepts the L shapes of the Bomb case, so the order of the two in ItemType
        // decides which pass gets them.
        case ItemType::Line_C: return nx >= 2 && ny >= 2;
        case ItemType::Line_Y: return ny >= 3;
        case ItemType::Line_X: return nx >= 3;
        // Here listX holds the three other cells of a square, not a row.
        case ItemType::Butterfly: return nx >= 3;
        case ItemType::Normal: return nx == 2 || ny == 2;
        default: return false;
    }
}

// The line passes swap direction: a run along y creates Line_X and a run along x creates Line_Y. A
// Normal match creates nothing.
ItemType MatchFinder::Creates(ItemType pass) {
    switch (pass) {
        case ItemType::Rainbow: return ItemType::Rainbow;
        case ItemType::Bomb: return ItemType::Bomb;
        case ItemType::Line_C: return ItemType::Line_C;
        case ItemType::Line_Y: return ItemType::Line_X;
        case ItemType::Line_X: return ItemType::Line_Y;
        case ItemType::Butterfly: return ItemType::Butterfly;
        default: return ItemType::None;
    }
}

std::string_view MatchFinder::Sound(ItemType pass) {
    switch (pass) {
        case ItemType::Rainbow: return "5m";
        case ItemType::Bomb:
        case ItemType::Line_C: return "6m";
        case ItemType::Line_Y:
        case ItemType::Line_X:
        case ItemType::Butterfly: return "4m";
        default: return {};
    }
}

// Prefers the origin if it bursts and has no next item, else takes the first bursting slot:
// {false, true, true} with origin slot 2 gives 2, or 1 when the origin has a next item.
int MatchFinder::ChooseTarget(std::span<const bool> brust, int originPos, bool originHaveNextItem) {
    if (originPos >= 0 && originPos < static_cast<int>(brust.size()) && brust[static_cast<size_t>(originPos)] &&
        !originHaveNextItem)
        return originPos;
    for (size_t k = 0; k < brust.size(); ++k)
        if (brust[k]) return static_cast<int>(k);
    return -1;
}

std::vector<MatchFinder::Shape> MatchFinder::Find(const Grid& grid) {
    std::vector<Shape> shapes;
    std::array<bool, MatchDefine::CellCount> marked{};
    for (size_t i = 0; i < grid.size(); ++i) marked[i] = grid[i].marked;

    // Only cells marked and matchable at the start ever begin a search.
    std::array<int, MatchDefine::CellCount> starts{};
    size_t startCount = 0;
    for (int i = 0; i < MatchDefine::CellCount; ++i)
        if (marked[static_cast<size_t>(i)] && grid[static_cast<size_t>(i)].matchable) starts[startCount++] = i;

    // The grid does not change during the search, so each cell's runs and square are found once, when a pass
    // first looks at the cell, and reused by the later passes.
    struct Runs {
        bool lines = false;
        bool square = false;
        CellList x, y, block;
    };
    std::array<Runs, MatchDefine::CellCount> seen;
    const CellList none{};
    // Values that Qualifies does not know are rejected there, so gaps in this range do no harm.
    for (int p = static_cast<int>(ItemType::CondItem_Last); p >= static_cast<int>(ItemType::Normal); --p) {
        const auto pass = static_cast<ItemType>(p);
        for (size_t n = 0; n < startCount; ++n) {
            const int i = starts[n];
            const Cell& cell = grid[static_cast<size_t>(i)];
            // A shape found earlier, in this pass or a higher one, may have cleared this start.
            if (!marked[static_cast<size_t>(i)]) continue;
            Runs& runs = seen[static_cast<size_t>(i)];
            if (pass == ItemType::Butterfly) {
                if (!runs.square) SquareOf(grid, i, runs.block);
                runs.square = true;
            } else if (!runs.lines) {
                Run(grid, i, 1, 0, runs.x);
                Run(grid, i, 0, 1, runs.y);
                runs.lines = true;
            }
            // The square travels in listX with an empty listY, so the shape code below serves both
            // forms.
            const std::span<const int> listX = (pass == ItemType::Butterfly ? runs.block : runs.x).view();
            const std::span<const int> listY = (pass == ItemType::Butterfly ? none : runs.y).view();
            if (!Qualifies(pass, i, listX, listY)) continue;

            Shape s;
            s.pass = pass;
            s.created = Creates(pass);
            s.origin = i;
            s.listX.assign(listX.begin(), listX.end());
            s.listY.assign(listY.begin(), listY.end());
            // The order listX, origin, listY puts the origin at slot listX.size(), which the
            // ChooseTarget call relies on: with four cells in listX it is slot 4.
            s.cells = s.listX;
            s.cells.push_back(i);
            s.cells.insert(s.cells.end(), listY.begin(), listY.end());
            if (s.created != ItemType::None) {
                std::array<bool, MatchDefine::CellCount> flags{};
                for (size_t k = 0; k < s.cells.size(); ++k) flags[k] = grid[static_cast<size_t>(s.cells[k])].brust;
                const std::span<const bool> view(flags.data(), s.cells.size());
                const int pos = ChooseTarget(view, static_cast<int>(listX.size()), cell.haveNextItem);
                // Turns the slot back into a grid index; -1 stays when no cell of the shape
                // bursts.
                s.target = pos < 0 ? -1 : s.cells[static_cast<size_t>(pos)];
            }
            // Clearing marks only stops these cells from starting another shape. Runs look at
            // colour and matchable, so a later shape from another start can still include them.
            for (int c : s.cells) marked[static_cast<size_t>(c)] = false;
            shapes.push_back(std::move(s));
        }
    }
    return shapes;
}
