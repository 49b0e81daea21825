/*
 * Finds possible swaps, recolours a board that has none, and pulses focus and hint pieces. Each
 * move query copies the live cells into a fresh MoveFinder grid, lets MoveFinder work on cell
 * indices, and turns the resulting indices back into Board pointers. Shuffling repeats recolouring
 * passes until the same search reports a move, else it sends the stage to the Fail step. Focus and
 * hint marks last while the current step is Wait; a polling routine then resets them.
 */
#include "board/Board.h"
#include "board/StageTester.h"
#include "board/items/Item.h"
#include "board/items/NormalItem.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "engine/match/MoveFinder.h"
#include "platform/log/Log.h"
#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "ui/UI_ThreeMatch.h"

namespace {

// Pulse of hint and focus pieces, and the shrink and regrow of a shuffle.
constexpr float PulseScale = 1.3f;
constexpr float PulseTime = 0.7f;
// Used for the shrink and again for the regrow, so a live shuffle waits 0.5 + 0.5 = 1 second in
// all.
constexpr float ShuffleScaleTime = 0.5f;
// Colours one piece may take in a pass before it keeps the last (a board of one or two colours may line up
// whatever colour a piece takes).
constexpr int MaxRecolourTries = 64;

// The live board as the move search sees it.
MoveFinder::Grid GridOf(const std::vector<Board*>& cells) {
    MoveFinder::Grid grid{};
    for (const Board* b : cells) {
        const int i = b->Index();
        if (i < 0 || i >= MatchDefine::CellCount) continue;
        MoveFinder::Cell& c = grid[static_cast<size_t>(i)];
        const Item* piece = b->m_Item.Get();
        c.exists = true;
        c.color = piece ? piece->m_Color : ColorType::None;
        c.swap = b->IsNowItemSwitch();
        c.match = b->IsNowItemMatch();
        // Stricter than match: a cell whose piece is bursting or still in its drop animation can
        // count for match but not for run.
        c.run = c.match && !b->m_ItemBrusting && !b->m_DropAnim;
    }
    return grid;
}

// The returned function holds a reference to the driver and reads the live pieces, not the grid
// copy, so it must not outlive the driver. Only a's piece is asked about b's type; a missing cell
// or piece gives false.
MoveFinder::Combines CombinesOf(const MatchManager& mm) {
    return [&mm](int a, int b) {
        const Board* ba = mm.GetBoard(a % MatchDefine::MaxX, a / MatchDefine::MaxX);
        const Board* bb = mm.GetBoard(b % MatchDefine::MaxX, b / MatchDefine::MaxX);
        const Item* pa = ba ? ba->m_Item.Get() : nullptr;
        const Item* pb = bb ? bb->m_Item.Get() : nullptr;
        return pa && pb && pa->CheckCombine(pb->m_ItemType);
    };
}

// The cells of `indices` into `out` (kept as the driver's reused work list).
void CellsOf(const MatchManager& mm, const std::vector<int>& indices, std::vector<Board*>& out) {
    out.clear();
    // Indices run row by row, nine to a row: 23 becomes x = 23 % 9 = 5, y = 23 / 9 = 2.
    for (int i : indices) out.push_back(mm.GetBoard(i % MatchDefine::MaxX, i / MatchDefine::MaxX));
}

// The tween loops without end, so both callers also start a routine that resets the marks once the
// step leaves Wait.
void Pulse(Item* piece) {
    platform::TransformTweens::Scale(piece->transform(), PulseScale, PulseTime).SetLoops(-1, platform::LoopType::Yoyo);
}

// The cast also accepts classes derived from NormalItem.
bool IsPlainPiece(const Board* b) { return b->IsItemExist() && dynamic_cast<const NormalItem*>(b->m_Item.Get()); }

}  // namespace

// ---- possible moves ---------------------------------------------------------------------------------------------

bool MatchManager::IsPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) const {
    return bd && MoveFinder::IsPossibleMatch(GridOf(m_ListBoard), bd->Index(), color, exception);
}

bool MatchManager::IsPossibleCombin(Board* a, Board* b) const {
    return a && b && MoveFinder::IsPossibleCombin(GridOf(m_ListBoard), a->Index(), b->Index(), CombinesOf(*this));
}

std::vector<Board*> MatchManager::GetCanSwitching(Board* bd) const {
    std::vector<int> found;
    if (bd) MoveFinder::GetCanSwitching(GridOf(m_ListBoard), bd->Index(), CombinesOf(*this), found);
    std::vector<Board*> out;
    CellsOf(*this, found, out);
    return out;
}

bool MatchManager::ShufflingCheck() { return MoveFinder::HasNoMove(GridOf(m_ListBoard), CombinesOf(*this)); }

std::vector<Board*>& MatchManager::GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception) {
    std::vector<int> x, y;
    // A null bd leaves x empty, so the caller gets an empty list rather than the previous result.
    if (bd) MoveFinder::GetPossibleMatch(GridOf(m_ListBoard), bd->Index(), color, exception, x, y);
    li_board_y.clear();
    CellsOf(*this, x, li_board_x);
    return li_board_x;
}

std::vector<Board*>& MatchManager::GetHintBoard() {
    std::vector<int> hint, x, y;
    MoveFinder::GetHintBoard(GridOf(m_ListBoard), CombinesOf(*this), hint, x, y);
    // Overwrites bds, so a caller that needs the cells beyond the next call must copy them;
    // HintOffer keeps its own references to the pieces.
    CellsOf(*this, hint, bds);
    return bds;
}

// ---- recolouring ------------------------------------------------------------------------------------------------

void MatchManager::RecolourPass() {
    for (Board* b : m_ListBoard) {
        if (!IsPlainPiece(b)) continue;
        Item* piece = b->m_Item.Get();
        int tries = 0;
        do {
            // Runs before the test, so even a piece that stands in no line changes colour. The
            // count stops the loop after the 64th recolouring.
            piece->SetColorRandomOther();
        } while (!b->FindMatchesAround(2).empty() && ++tries < MaxRecolourTries);
    }
}

bool MatchManager::ShufflePasses() {
    for (int pass = 1; pass <= MaxShufflePasses; ++pass) {
        RecolourPass();
        // Tested after every pass, so the first board with a move is kept and at most 999 passes
        // run.
        if (!ShufflingCheck()) return true;
    }
    return false;
}

void MatchManager::start_Shuffling() {
    if (!ShufflingCheck()) return;
    if (ShufflePasses()) return;
    // Set before SetStep, which runs the Fail step's entry at once, so the reason is already in
    // place by then.
    if (MissionManager* mission = MissionManager::Instance()) mission->m_FailType = FailType::ShufflingOver;
    SetStep(StepType::Fail);
}

void MatchManager::Shuffling() { StartCoroutine(Co_Shuffling()); }

platform::Routine MatchManager::Co_Shuffling() {
    const bool instant = StageTester::Instant();
    const float scaleTime = instant ? 0.f : ShuffleScaleTime;
    if (UI_ThreeMatch* ui = UI_ThreeMatch::Instance) ui->ShufflingText();
    for (Board* b : m_ListBoard)
        if (IsPlainPiece(b)) platform::TransformTweens::Scale(b->m_Item->transform(), 0.f, scaleTime);
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect("shuffle");
    // Waits as long as the shrink tween, so live pieces change colour only once they are scaled to
    // nothing.
    co_await platform::WaitSeconds(scaleTime);

    const bool found = ShufflePasses();
    // The new colours are looked at by the next matching pass (a later piece may line up with an earlier one).
    for (Board* b : m_ListBoard)
        if (IsPlainPiece(b)) b->m_MatchingCheck = true;

    // Regrows the pieces even when no move was found, so the board is visible again before the
    // Fail step begins.
    for (Board* b : m_ListBoard)
        if (IsPlainPiece(b)) platform::TransformTweens::Scale(b->m_Item->transform(), 1.f, scaleTime);
    co_await platform::WaitSeconds(scaleTime);

    if (!found) {
        if (MissionManager* mission = MissionManager::Instance()) mission->m_FailType = FailType::ShufflingOver;
        SetStep(StepType::Fail);
        co_return;
    }
    SetMatchState(MatchState::Playing);
}

// ---- focus marks ------------------------------------------------------------------------------------------------

void MatchManager::FocusShow() {
    if (!m_CSD || m_CSD->focus.empty()) return;
    m_IsFocus = true;
    for (int index : m_CSD->focus) {
        Board* b = GetBoard(index % MatchDefine::MaxX, index / MatchDefine::MaxX);
        // Cells outside the board or without a piece are skipped, so the list can be shorter than
        // the stage's focus record.
        if (b && b->m_Item) List_FocusItem.emplace_back(b->m_Item.Get());
    }
    if (!instant)
        for (const auto& ref : List_FocusItem)
            if (Item* piece = ref.Get()) Pulse(piece);
    StartCoroutine(Co_StopFocus());
}

platform::Routine MatchManager::Co_StopFocus() {
    if (List_FocusItem.empty()) co_return;
    while (m_StepType == StepType::Wait) co_await platform::WaitFrame();
    FocusInit();
}

// ---- hints ------------------------------------------------------------------------------------------------------

void MatchManager::HintOffer() {
    // Keeps a hint already on show from being listed and pulsed a second time.
    if (m_HintOffer) return;
    // With a tester present its swap is played at once and no hint is marked, so m_HintOffer stays
    // false.
    if (StageTester* tester = StageTester::Instance) {
        const auto swap = tester->NextSwap();
        if (!swap) return;
        Item::Swap_A = swap->first;
        Item::Swap_B = swap->second;
        Switching(Item::Swap_A, Item::Swap_B);
        return;
    }
    const std::vector<Board*>& list = GetHintBoard();
    if (list.empty()) return;
    for (Board* b : list) {
        Item* piece = b ? b->m_Item.Get() : nullptr;
        if (!piece) continue;
        Pulse(piece);
        List_HintItem.emplace_back(piece);
    }
    m_HintOffer = true;
    // Started after List_HintItem is filled, because the routine gives up at once on an empty
    // list.
    StartCoroutine(Co_StopHint());
}

platform::Routine MatchManager::Co_StopHint() {
    if (List_HintItem.empty()) {
        platform::Log::Error("대박, 셔플링를 먼저 했는데 힌트가 없는 경우가 발생??");
        co_return;
    }
    while (m_StepType == StepType::Wait) co_await platform::WaitFrame();
    HintInit();
}
