/*
 * Prepares the board so that swapping two neighbouring plain pieces makes a line of three to five.
 * The cells beside b take a's colour, b's own piece takes another, and lines elsewhere are
 * recoloured. The checks come before the first recolouring, so a false return leaves the board
 * unchanged.
 */
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"

namespace {

constexpr int MaxRecolourPasses = 32;

bool Plain(const Board* b) {
    const Item* item = b ? b->m_Item.Get() : nullptr;
    return item && item->m_ItemType == ItemType::Normal && item->m_Color != ColorType::None;
}

}  // namespace

bool MatchManager::TutorialForceMove(Board* a, Board* b, int length) {
    if (!Plain(a) || !Plain(b) || length < 3 || length > 5) return false;
    const int dx = b->X - a->X, dy = b->Y - a->Y;
    if (std::abs(dx) + std::abs(dy) != 1) return false;
    // The line runs across the swap's direction through b.
    const int px = dy != 0 ? 1 : 0, py = dx != 0 ? 1 : 0;
    // With a at (2,3) and b at (3,3) the line is vertical: length 4 recolours (3,2), (3,4) and
    // (3,5), and a's piece completes it at (3,3).
    static const std::vector<int> kOffsets[] = {{-1, 1}, {-1, 1, 2}, {-2, -1, 1, 2}};
    std::vector<Board*> line;
    for (int k : kOffsets[length - 3]) {
        Board* cell = GetBoard(b->X + k * px, b->Y + k * py);
        if (!Plain(cell)) return false;
        line.push_back(cell);
    }
    const ColorType x = a->m_Item.Get()->m_Color;
    for (Board* cell : line) cell->m_Item.Get()->SetColor(x);
    Item* moved = b->m_Item.Get();
    for (int i = 0; i < MaxRecolourPasses && moved->m_Color == x; ++i) moved->SetColorRandomOther();
    std::vector<Board*> kept = line;
    kept.push_back(a);
    kept.push_back(b);
    // No line may stand before the taught swap: other cells in a line take another colour.
    for (int pass = 0; pass < MaxRecolourPasses; ++pass) {
        bool changed = false;
        for (Board* cell : m_ListBoard) {
            if (!Plain(cell) || std::find(kept.begin(), kept.end(), cell) != kept.end()) continue;
            // A new colour can itself form a line, hence the repeated, capped passes.
            if (cell->FindMatchesAround(2).empty()) continue;
            cell->m_Item.Get()->SetColorRandomOther();
            changed = true;
        }
        if (!changed) break;
    }
    return true;
}
