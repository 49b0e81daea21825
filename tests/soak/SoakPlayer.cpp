/*
 * Turns the state of the match board into pointer input, with a seeded generator making the
 * choices. The move lists are rebuilt from the driver's cells on each request: swappable
 * neighbours are found first, then narrowed to pairs that line up or combine, and one is drawn at
 * random. The chosen pair is then fed to DragStep call by call until it returns true, with
 * dragStage remembering how far the drag has come. Random choices share one generator, so adding,
 * dropping or reordering a draw changes what a given seed plays afterwards.
 */
#include "SoakPlayer.h"

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/enums/SQR_DIR.h"
#include "engine/MatchManager.h"
#include "platform/input/Input.h"

namespace {

platform::Vector2 At(const Board* b) {
    const platform::Vector3 p = b->GetBoardPos();
    return {p.x, p.y};
}

SQR_DIR Opposite(SQR_DIR d) {
    switch (d) {
        case SQR_DIR::TOP: return SQR_DIR::BOTTOM;
        case SQR_DIR::BOTTOM: return SQR_DIR::TOP;
        case SQR_DIR::LEFT: return SQR_DIR::RIGHT;
        case SQR_DIR::RIGHT: return SQR_DIR::LEFT;
        default: return SQR_DIR::NONE;
    }
}

// A piece of `color` arriving at `at` from the side `from` stands in a line of three.
bool MakesLine(Board* at, ColorType color, SQR_DIR from) {
    // The side the piece comes from is skipped because the board is not changed for the test: its
    // old cell still holds it and would be counted. The lists hold neighbours only, so two make a
    // line of three. A red arriving from the left with two reds on its right gives h = 2, a line;
    // one red on its right and one above give 1 and 1, no line.
    std::vector<Board*> h, v;
    if (from != SQR_DIR::LEFT) at->FindMatches_Dir_Recursive(color, h, SQR_DIR::LEFT);
    if (from != SQR_DIR::RIGHT) at->FindMatches_Dir_Recursive(color, h, SQR_DIR::RIGHT);
    if (from != SQR_DIR::TOP) at->FindMatches_Dir_Recursive(color, v, SQR_DIR::TOP);
    if (from != SQR_DIR::BOTTOM) at->FindMatches_Dir_Recursive(color, v, SQR_DIR::BOTTOM);
    return h.size() >= 2 || v.size() >= 2;
}

// The piece of `from` moved onto `to` (its neighbour in direction `dir`) makes a line there.
bool MovedPieceMatches(Board* from, Board* to, SQR_DIR dir) {
    if (!from->IsNowItemMatch() || from->m_Item->m_Color == ColorType::None) return false;
    return MakesLine(to, from->m_Item->m_Color, Opposite(dir));
}

// The null test comes first, so a missing neighbour at the edge can be passed straight in.
bool Swappable(const Board* b) { return b && b->IsNowItemSwitch() && !b->m_ItemBrusting && !b->m_DropAnim; }

}  // namespace

std::vector<SoakPlayer::Move> SoakPlayer::SwappablePairs(const MatchManager& driver) {
    std::vector<Move> out;
    for (Board* a : driver.m_ListBoard) {
        if (!Swappable(a)) continue;
        // Looking only right and down lists a pair once, from its left or upper cell.
        for (Board* b : {a->Right(), a->Bottom()})
            if (Swappable(b)) out.push_back({a, b});
    }
    return out;
}

std::vector<SoakPlayer::Move> SoakPlayer::PossibleMoves(const MatchManager& driver) {
    std::vector<Move> out;
    for (Board* a : driver.m_ListBoard) {
        if (!Swappable(a)) continue;
        const std::pair<Board*, SQR_DIR> sides[] = {{a->Right(), SQR_DIR::RIGHT}, {a->Bottom(), SQR_DIR::BOTTOM}};
        for (const auto& [b, dir] : sides) {
            if (!Swappable(b)) continue;
            const bool combine = a->m_Item->CheckCombine(b->m_Item->m_ItemType) ||
                                 b->m_Item->CheckCombine(a->m_Item->m_ItemType);
            // A swap moves both pieces, so both landings are tested. With dir RIGHT, a reaches b's
            // cell from the left, while b travels LEFT and reaches a's cell from the right.
            if (combine || MovedPieceMatches(a, b, dir) || MovedPieceMatches(b, a, Opposite(dir)))
                out.push_back({a, b});
        }
    }
    return out;
}

std::vector<SoakPlayer::Move> SoakPlayer::CombiningMoves(const MatchManager& driver) {
    std::vector<Move> out;
    for (const Move& m : PossibleMoves(driver))
        if (m.a->m_Item->CheckCombine(m.b->m_Item->m_ItemType) || m.b->m_Item->CheckCombine(m.a->m_Item->m_ItemType))
            out.push_back(m);
    return out;
}

SoakPlayer::Move SoakPlayer::Choose(const MatchManager& driver) {
    std::vector<Move> moves = CombiningMoves(driver);
    // With combining pairs on the board, 85% of turns keep them; the rest redraw, 1.2% (0.15 *
    // 0.08) from any swappable pair and 13.8% from the possible moves, which include the combining
    // ones again.
    if (moves.empty() || Chance(0.15)) moves = Chance(0.08) ? SwappablePairs(driver) : PossibleMoves(driver);
    if (moves.empty()) return {};
    Move m = moves[static_cast<size_t>(Draw(static_cast<int>(moves.size())))];
    if (Chance(0.5)) std::swap(m.a, m.b);  // either piece may be the dragged one
    return m;
}

int SoakPlayer::ChooseBooster() { return Chance(0.04) ? Draw(3) : -1; }

Board* SoakPlayer::BoosterCell(const MatchManager& driver, int booster) {
    std::vector<Board*> cells;
    for (Board* b : driver.m_ListBoard) {
        const Item* piece = b->m_Item.Get();
        // IsNowItemSwitch is not asked here, so a piece that cannot be swapped may still be
        // struck.
        if (!piece || b->m_ItemBrusting || b->m_DropAnim) continue;
        if (booster == 2 && piece->m_Color == ColorType::None) continue;
        cells.push_back(b);
    }
    return cells.empty() ? nullptr : cells[static_cast<size_t>(Draw(static_cast<int>(cells.size())))];
}

int SoakPlayer::ThinkFrames() {
    // Gives 330 to 419 frames, which stays below StageSoak::StallFrames (900), so a long think is
    // not taken for a stall.
    if (Chance(0.06)) return 330 + Draw(90);  // past the hint delay
    return 2 + Draw(24);
}

// The distribution includes both bounds, hence n - 1. For n of 1 or less the result is 0 and the
// generator does not advance, so callers must rule out an empty list before indexing with it.
int SoakPlayer::Draw(int n) { return n <= 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }

bool SoakPlayer::Chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng) < p; }

// Pass the same move until this returns true: the press uses m.a, the later stages m.b.
bool SoakPlayer::DragStep(const Move& m) {
    switch (dragStage) {
        case 0:
            platform::Input::InjectPressWorld(At(m.a));
            dragStage = 1;
            return false;
        case 1:
            platform::Input::InjectMoveWorld(At(m.b));
            dragStage = 2;
            return false;
        default:
            platform::Input::InjectReleaseWorld(At(m.b));
            dragStage = 0;
            return true;
    }
}

void SoakPlayer::Tap(const Board* cell) {
    platform::Input::InjectPressWorld(At(cell));
    platform::Input::InjectReleaseWorld(At(cell));
}

void SoakPlayer::Fumble(const MatchManager& driver) {
    Board* a = driver.m_ListBoard[static_cast<size_t>(Draw(static_cast<int>(driver.m_ListBoard.size())))];
    switch (Draw(3)) {
        case 0: Tap(a); break;
        case 1: {
            Board* corner = Chance(0.5) ? a->BottomRight() : a->TopLeft();
            // At the board's edge there is no diagonal cell, so the drag ends where it began.
            if (!corner) corner = a;
            platform::Input::InjectPressWorld(At(a));
            platform::Input::InjectMoveWorld(At(corner));
            platform::Input::InjectReleaseWorld(At(corner));
            break;
        }
        default: {
            const platform::Vector2 off = At(a) + platform::Vector2{40.f, -40.f};
            platform::Input::InjectPressWorld(At(a));
            platform::Input::InjectMoveWorld(off);
            platform::Input::InjectReleaseWorld(off);
        }
    }
}
