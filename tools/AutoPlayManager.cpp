/*
 * Lists the swaps the auto-play player can make and gives each a kind and first scores.
 * FindMachDatas walks the cells and hands each to FindMachData, which tries the four neighbours
 * both as a plain match and as a combination of two pieces. GetPossibleMatch counts equal colours
 * around the destination and GetMachingType names the shape, while GetPossibleCombinMatchData
 * weighs the area a combination covers. The candidates gather in m_AutoMatchDatas, where they stay
 * until MachDataClear, and NextSwap returns the chosen pair. The direction tables let the shape
 * tests be written once, relative to the direction of the move.
 */
#include "tools/AutoPlayManager.h"

#include <algorithm>
#include <utility>

#include "board/Board.h"
#include "board/items/Item.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/object/StaticResets.h"
#include "platform/widgets/UIRoot.h"

// ---- lifecycle --------------------------------------------------------------------------------------------------

namespace {
// The cells and pieces the tester plays on are the live ones: while a player exists their effect sounds would
// play to nobody, and without a window nobody sees the interface's layout. Follows the player's existence, also
// when the static resets run (a test may have dropped the player without destroying it).
void FollowPlayer() {
    SoundManager::Silent = AutoPlayManager::Instance != nullptr;
    platform::UIRoot::layoutUnseen = AutoPlayManager::Instance == nullptr;
}
}  // namespace

// Both instances are cleared before FollowPlayer, because it derives its two flags from Instance.
// The -1 values make the next Awake take the component's own settings.
void AutoPlayManager::ResetStatics() {
    Instance = nullptr;
    StageTester::Instance = nullptr;
    FollowPlayer();
    LoopCount = PlayStage = TimeBombLimit = MinMissionCount = JellyMonMove = -1;
}

void AutoPlayManager::Awake() {
    // The function-local static registers the callback once per process, however many players come
    // up.
    static const int followed = platform::StaticResets::Register(&FollowPlayer);
    (void)followed;
    Instance = this;
    StageTester::Instance = this;
    FollowPlayer();
    m_MinMissionCount = MinMissionCount;
    m_PriorityActionList = {&AutoPlayManager::MoveFood,         &AutoPlayManager::RainbowMaching,
                            &AutoPlayManager::PriorityMaching,  &AutoPlayManager::NextCombin,
                            &AutoPlayManager::JellyMonFullToFood, &AutoPlayManager::MissionMaching,
                            &AutoPlayManager::JellyMonFull,     &AutoPlayManager::MaxBurstMaching,
                            &AutoPlayManager::SpecialBlockMaching, &AutoPlayManager::MysteryItemCheck};
    m_BoardWeightDatas = {};
    // Fills a shared setting only if nobody set it: LoopCount at -1 becomes the component's 1,
    // while a LoopCount of 7 stays 7.
    auto take = [](int32_t& shared, int32_t own) {
        if (shared <= 0) shared = own;
    };
    take(LoopCount, m_LoopCount);
    take(PlayStage, m_PlayStage);
    take(TimeBombLimit, m_TimeBombLimit);
    take(MinMissionCount, m_MinMissionCount);
    take(JellyMonMove, m_JellyMonMove);
}

void AutoPlayManager::OnDestroy() {
    // Temporary pieces never outlive one candidate's look-ahead, so nothing is lent at this point.
    if (StageTester::Instance == this) StageTester::Instance = nullptr;
    // Only the registered player clears the pointer. If a newer player has taken Instance over,
    // destroying the older one leaves the pointer and the sound and layout flags alone.
    if (Instance == this) {
        Instance = nullptr;
        FollowPlayer();
    }
}

// Returns a reference, so the case without a match manager needs a static empty list that outlives
// the call.
const std::vector<Board*>& AutoPlayManager::Cells() const {
    static const std::vector<Board*> none;
    MatchManager* mm = MatchManager::Instance();
    return mm ? mm->m_ListBoard : none;
}

bool AutoPlayManager::InList(const std::vector<Board*>& list, const Board* bd) const {
    return std::find(list.begin(), list.end(), bd) != list.end();
}

// ---- direction tables -------------------------------------------------------------------------------------------

SQR_DIR AutoPlayManager::GetReverseSQR(SQR_DIR dir) {
    switch (dir) {
        case SQR_DIR::TOP: return SQR_DIR::BOTTOM;
        case SQR_DIR::BOTTOM: return SQR_DIR::TOP;
        case SQR_DIR::LEFT: return SQR_DIR::RIGHT;
        case SQR_DIR::RIGHT: return SQR_DIR::LEFT;
        case SQR_DIR::TOPRIGHT: return SQR_DIR::BOTTOMLEFT;
        case SQR_DIR::TOPLEFT: return SQR_DIR::BOTTOMRIGHT;
        case SQR_DIR::BOTTOMLEFT: return SQR_DIR::TOPRIGHT;
        case SQR_DIR::BOTTOMRIGHT: return SQR_DIR::TOPLEFT;
        default: return SQR_DIR::NONE;
    }
}

// The right-hand side for someone facing `dir`: facing RIGHT, that is BOTTOM. Diagonals have no
// entry and give NONE, so callers must handle NONE before using the result as an index.
SQR_DIR AutoPlayManager::GetRightSQR(SQR_DIR dir) {
    switch (dir) {
        case SQR_DIR::TOP: return SQR_DIR::RIGHT;
        case SQR_DIR::BOTTOM: return SQR_DIR::LEFT;
        case SQR_DIR::LEFT: return SQR_DIR::TOP;
        case SQR_DIR::RIGHT: return SQR_DIR::BOTTOM;
        default: return SQR_DIR::NONE;
    }
}

// The left-hand side for someone facing `dir`, thus the reverse of GetRightSQR for the four
// straight sides.
SQR_DIR AutoPlayManager::GetLeftSQR(SQR_DIR dir) {
    switch (dir) {
        case SQR_DIR::TOP: return SQR_DIR::LEFT;
        case SQR_DIR::BOTTOM: return SQR_DIR::RIGHT;
        case SQR_DIR::LEFT: return SQR_DIR::BOTTOM;
        case SQR_DIR::RIGHT: return SQR_DIR::TOP;
        default: return SQR_DIR::NONE;
    }
}

// The diagonal between `dir` and its right-hand side. Facing LEFT the right hand is TOP, so the
// answer is TOPLEFT; the name fits the screen only when facing TOP.
SQR_DIR AutoPlayManager::GetTopRightSQR(SQR_DIR dir) {
    switch (dir) {
        case SQR_DIR::TOP: return SQR_DIR::TOPRIGHT;
        case SQR_DIR::BOTTOM: return SQR_DIR::BOTTOMLEFT;
        case SQR_DIR::LEFT: return SQR_DIR::TOPLEFT;
        case SQR_DIR::RIGHT: return SQR_DIR::BOTTOMRIGHT;
        default: return SQR_DIR::NONE;
    }
}

// The diagonal between `dir` and its left-hand side: facing RIGHT the left hand is TOP, which
// gives TOPRIGHT.
SQR_DIR AutoPlayManager::GetTopLeftSQR(SQR_DIR dir) {
    switch (dir) {
        case SQR_DIR::TOP: return SQR_DIR::TOPLEFT;
        case SQR_DIR::BOTTOM: return SQR_DIR::BOTTOMRIGHT;
        case SQR_DIR::LEFT: return SQR_DIR::BOTTOMLEFT;
        case SQR_DIR::RIGHT: return SQR_DIR::TOPRIGHT;
        default: return SQR_DIR::NONE;
    }
}

SQR_DIR AutoPlayManager::GetDROPtoSQR(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return SQR_DIR::TOP;
        case DROP_DIR::D: return SQR_DIR::BOTTOM;
        case DROP_DIR::L: return SQR_DIR::LEFT;
        case DROP_DIR::R: return SQR_DIR::RIGHT;
        default: return SQR_DIR::NONE;
    }
}

SQR_DIR AutoPlayManager::GetDropToReverseSQR(DROP_DIR dir) { return GetReverseSQR(GetDROPtoSQR(dir)); }

// Gives the same answers as GetRightSQR after GetDROPtoSQR, so a change to one table must be made
// in the other too.
SQR_DIR AutoPlayManager::GetDropToRightSQR(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return SQR_DIR::RIGHT;
        case DROP_DIR::D: return SQR_DIR::LEFT;
        case DROP_DIR::L: return SQR_DIR::TOP;
        case DROP_DIR::R: return SQR_DIR::BOTTOM;
        default: return SQR_DIR::NONE;
    }
}

SQR_DIR AutoPlayManager::GetDropToLeftSQR(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return SQR_DIR::LEFT;
        case DROP_DIR::D: return SQR_DIR::RIGHT;
        case DROP_DIR::L: return SQR_DIR::BOTTOM;
        case DROP_DIR::R: return SQR_DIR::TOP;
        default: return SQR_DIR::NONE;
    }
}

// The diagonal behind the drop direction on its right-hand side. For L, behind is RIGHT and the
// right hand is TOP, hence TOPRIGHT.
SQR_DIR AutoPlayManager::GetDropToBottomRightSQR(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return SQR_DIR::BOTTOMRIGHT;
        case DROP_DIR::D: return SQR_DIR::TOPLEFT;
        case DROP_DIR::L: return SQR_DIR::TOPRIGHT;
        case DROP_DIR::R: return SQR_DIR::BOTTOMLEFT;
        default: return SQR_DIR::NONE;
    }
}

// The diagonal behind the drop direction on its left-hand side. For R, behind is LEFT and the left
// hand is TOP, hence TOPLEFT.
SQR_DIR AutoPlayManager::GetDropToBottomLeftSQR(DROP_DIR dir) {
    switch (dir) {
        case DROP_DIR::U: return SQR_DIR::BOTTOMLEFT;
        case DROP_DIR::D: return SQR_DIR::TOPRIGHT;
        case DROP_DIR::L: return SQR_DIR::BOTTOMRIGHT;
        case DROP_DIR::R: return SQR_DIR::TOPLEFT;
        default: return SQR_DIR::NONE;
    }
}

DROP_DIR AutoPlayManager::Conveyer_DIRToDrop_DIR(ConveyerBeltDir dir) {
    switch (dir) {
        case ConveyerBeltDir::Left: return DROP_DIR::L;
        case ConveyerBeltDir::Top: return DROP_DIR::U;
        case ConveyerBeltDir::Right: return DROP_DIR::R;
        case ConveyerBeltDir::Bottom: return DROP_DIR::D;
    }
    // Reached only by a value outside the four belt directions; List stands for no direction here.
    return DROP_DIR::List;
}

// ---- candidates -------------------------------------------------------------------------------------------------

void AutoPlayManager::FindMachDatas() {
    MinMissionCount = m_MinMissionCount;
    // Pending candidates are kept as they are, so repeated calls do not list the board twice.
    // After the board changes, MachDataClear has to run first or the old piece pointers would be
    // offered again.
    if (!m_AutoMatchDatas.empty()) return;
    m_ChoseData = -1;
    MissionManager* missions = MissionManager::Instance();
    m_MissionInfos = missions ? &missions->List_MsInfo_PC : nullptr;
    m_TreeInMission = itemTypeIncludedMission();
    FindBoardWeightDatas();
    const std::vector<Board*>& cells = Cells();
    // The colour table describes the board at this moment. It is filled just before the scan and
    // switched off right after it, so the later look-ahead does not read it.
    KeepMatchColors();
    // Runs from the last cell to the first, which fixes the order of the candidates and so the
    // meaning of every index into the list. A pair that combines can appear twice, once from each
    // cell, with SwapA and SwapB exchanged.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it)
        if ((*it)->IsNowItemSwitch())
            FindMachData(*it, [this](AutoMatchData d) { AddMatchData(std::move(d)); }, false);
    m_MatchColorsKept = false;
    FindDetailMachDatas();
}

// The two lists go together: a refusal is recorded by piece address and holds only for the
// position in which it was made.
void AutoPlayManager::MachDataClear() {
    m_AutoMatchDatas.clear();
    m_Refused.clear();
}

std::optional<std::pair<Item*, Item*>> AutoPlayManager::NextSwap() {
    FindMachDatas();
    const AutoMatchData* d = GetAutoMatchData();
    if (!d) return std::nullopt;
    return std::pair{d->SwapA, d->SwapB};
}

void AutoPlayManager::MoveRefused(const Item* a, const Item* b) { m_Refused.emplace_back(a, b); }

// Single entry to the list for the scan; a candidate of kind None is dropped here.
void AutoPlayManager::AddMatchData(AutoMatchData data) {
    if (data.MatchingType != ItemType::None) m_AutoMatchDatas.push_back(std::move(data));
}

// Treats bd's piece as the one that moves. A virtual search skips plain matches and reports
// combinations only.
void AutoPlayManager::FindMachData(Board* bd, const std::function<void(AutoMatchData)>& addMatchData,
                                   bool isVirtual) {
    if (!bd) return;
    const bool plainMatch = !isVirtual && bd->IsItemMatch();
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        Board* n = (*bd)[dir];
        if (plainMatch) {
            // The neighbour is the destination, so the side to leave out is the one leading back
            // to bd: for the neighbour at TOP that is BOTTOM. Without this the moving piece would
            // be counted as its own partner. A missing neighbour is turned away inside both calls.
            if (auto m = GetPossibleMatch(n, bd->m_Item->m_Color, GetReverseSQR(dir), false)) addMatchData(std::move(*m));
        }
        if (IsPossibleCombin(bd, n)) addMatchData(GetPossibleCombinMatchData(bd, n));
    }
}

// Works from the destination: it walks the three sides other than `exception`, counts the run of
// `color` on each and turns the counts into a kind. No result means that the move makes no match.
std::optional<AutoMatchData> AutoPlayManager::GetPossibleMatch(Board* target, ColorType color, SQR_DIR exception,
                                                               bool isVirtual) {
    if (!target || !target->IsNowItemSwitch() || exception == SQR_DIR::NONE) return std::nullopt;
    // Every match, the butterfly included, starts with a neighbour of the colour; most moves have none, and then
    // no run needs walking.
    if (!AnyNeighbourOfColor(target, color, exception, isVirtual)) return std::nullopt;
    std::array<int, 5> counts{};
    // The runs are a member reused by every search, so their contents last only until the next
    // call and are copied into the candidate below.
    std::array<std::vector<Board*>, 5>& runs = m_Runs;
    for (auto& run : runs) run.clear();
    bool jam = false;
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        const auto i = static_cast<size_t>(dir);
        if (dir == exception) continue;
        counts[i] = isVirtual ? m_Virtual.VirtualFindMatches_Dir_Recursive(target, color, dir, jam, runs[i], 0)
                              : VirtualBoard::FindMatches_Dir_Recursive(target, color, dir, jam, runs[i], 0);
    }
    const SQR_DIR forward = GetReverseSQR(exception);
    // The moving piece is the third of a line, so two partners are enough: one at LEFT and one at
    // RIGHT give h = 2. The side left out keeps its count of 0.
    const int h = counts[static_cast<size_t>(SQR_DIR::LEFT)] + counts[static_cast<size_t>(SQR_DIR::RIGHT)];
    const int v = counts[static_cast<size_t>(SQR_DIR::TOP)] + counts[static_cast<size_t>(SQR_DIR::BOTTOM)];
    if (h < 2 && v < 2) {
        // Without a line of three only a butterfly is a match, and it needs one piece ahead and one to a side.
        const bool oneAhead = counts[static_cast<size_t>(forward)] == 1;
        const bool oneBeside = counts[static_cast<size_t>(GetRightSQR(forward))] == 1 ||
                               counts[static_cast<size_t>(GetLeftSQR(forward))] == 1;
        if (!oneAhead || !oneBeside) return std::nullopt;
    }
    const ItemType kind = GetMachingType(counts, forward, target, color);
    // One piece ahead and one beside are not enough by themselves. If the diagonal between them
    // has another colour, the kind comes back as Normal, and with h = 1 and v = 1 there is no
    // match.
    if (kind != ItemType::Butterfly && h < 2 && v < 2) return std::nullopt;
    Board* origin = (*target)[exception];
    if (!origin) return std::nullopt;
    AutoMatchData data = GetTotalBrustCount(counts, forward, target, false, jam);
    data.MatchingType = kind;
    // SwapA is the piece now on the destination and SwapB the one that moves in; both pointers
    // belong to the board's cells.
    data.SwapA = target->m_Item.Get();
    data.SwapB = origin->m_Item.Get();
    // Starts at 1 for the destination itself: runs of 2 and 1 reserve 4 more places beyond what
    // the scoring already put in.
    size_t burst = 1;
    for (const auto& run : runs) burst += run.size();
    data.BurstBoards.reserve(data.BurstBoards.size() + burst);
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        if (dir == exception) continue;
        const auto& run = runs[static_cast<size_t>(dir)];
        data.BurstBoards.insert(data.BurstBoards.end(), run.begin(), run.end());
    }
    data.BurstBoards.push_back(target);
    return data;
}

// Writes each matchable piece's colour under its cell index. The value -1 marks a cell that cannot
// match, so a real colour must never be -1 and must fit in int8_t.
void AutoPlayManager::KeepMatchColors() {
    m_MatchColors.fill(-1);
    for (Board* bd : Cells()) {
        const int i = bd->Index();
        if (i < 0 || i >= MatchDefine::CellCount) continue;
        const Item* piece = bd->m_Item.Get();
        if (piece && piece->Match) m_MatchColors[static_cast<size_t>(i)] = static_cast<int8_t>(piece->m_Color);
    }
    m_MatchColorsKept = true;
}

bool AutoPlayManager::AnyNeighbourOfColor(Board* target, ColorType color, SQR_DIR exception, bool isVirtual) const {
    for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
        if (dir == exception) continue;
        Board* n = (*target)[dir];
        if (!n) continue;
        // With the table kept, its answer is final: a cell whose index lies outside the grid
        // counts as no match, and its piece is not read.
        if (!isVirtual && m_MatchColorsKept) {
            const int i = n->Index();
            const bool inGrid = i >= 0 && i < MatchDefine::CellCount;
            if (inGrid && m_MatchColors[static_cast<size_t>(i)] == static_cast<int8_t>(color)) return true;
            continue;
        }
        const Item* real = n->m_Item.Get();
        // On the look-ahead board the colour comes from the virtual piece, while Match is still
        // read from the real piece of that cell.
        const Item* piece = isVirtual ? m_Virtual.VirtualItem(n) : real;
        if (piece && real && real->Match && piece->m_Color == color) return true;
    }
    return false;
}

// Names the shape from the counts ahead (f), right (r), left (l) and behind (b) of the move. The
// first test that fits wins, so larger shapes must stay above smaller ones: f = 2, r = 2, l = 1 is
// Line_C and never reaches Bomb, while f = 2, r = 2, l = 0 is Bomb. GetPossibleMatch leaves b at
// 0, since it does not walk that side.
ItemType AutoPlayManager::GetMachingType(const std::array<int, 5>& counts, SQR_DIR checkdir, Board* bd,
                                         ColorType color) {
    auto count = [&](SQR_DIR d) { return d == SQR_DIR::NONE ? 0 : counts[static_cast<size_t>(d)]; };
    const int f = count(checkdir);
    const int r = count(GetRightSQR(checkdir));
    const int l = count(GetLeftSQR(checkdir));
    const int b = count(GetReverseSQR(checkdir));
    const bool vertical = checkdir == SQR_DIR::TOP || checkdir == SQR_DIR::BOTTOM;
    const bool horizontal = checkdir == SQR_DIR::LEFT || checkdir == SQR_DIR::RIGHT;
    // Three partners across the move, such as r = 2 and l = 1, make a line of four with the moving
    // piece. A vertical move then gives Line_Y and a horizontal one Line_X.
    const bool lineShape = (r >= 2 && l >= 1) || (r >= 1 && l >= 2);
    if (r >= 2 && l >= 2) return ItemType::Rainbow;
    if (b >= 2 && f >= 2) return ItemType::Rainbow;
    if (f == 2 && r >= 1 && l >= 1) return ItemType::Line_C;
    if (f == 2 && (r >= 2 || l >= 2)) return ItemType::Bomb;
    if (vertical && lineShape) return ItemType::Line_Y;
    if (horizontal && lineShape) return ItemType::Line_X;
    // The piece ahead, the one at the right and the diagonal between them form a two-by-two square
    // with the moving piece.
    if (f == 1 && r == 1 && CheckTopRightItemColor(checkdir, bd, color)) return ItemType::Butterfly;
    if (f == 1 && l == 1 && CheckTopLeftItemColor(checkdir, bd, color)) return ItemType::Butterfly;
    return ItemType::Normal;
}

// Looks at the fourth cell of that square on the real board. Moving TOP it is TOPRIGHT; a missing
// cell or one that cannot burst fails the test.
bool AutoPlayManager::CheckTopRightItemColor(SQR_DIR checkdir, Board* bd, ColorType color) const {
    const SQR_DIR diag = GetTopRightSQR(checkdir);
    const Board* n = bd && diag != SQR_DIR::NONE ? (*bd)[diag] : nullptr;
    return n && n->IsNowItemBrust() && n->m_Item->m_Color == color;
}

bool AutoPlayManager::CheckTopLeftItemColor(SQR_DIR checkdir, Board* bd, ColorType color) const {
    const SQR_DIR diag = GetTopLeftSQR(checkdir);
    const Board* n = bd && diag != SQR_DIR::NONE ? (*bd)[diag] : nullptr;
    return n && n->IsNowItemBrust() && n->m_Item->m_Color == color;
}

bool AutoPlayManager::IsPossibleCombin(Board* a, Board* b) const {
    if (!a || !b) return false;
    // The pieces' own tests first: most pairs are no combination, and then the cells' layers need not be read.
    const Item* pa = a->m_Item.Get();
    const Item* pb = b->m_Item.Get();
    if (!pa || !pb || !pa->Switch || !pb->Switch) return false;
    // Either piece may accept the other, so both are asked and one yes is enough.
    if (!pa->CheckCombine(pb->m_ItemType) && !pb->CheckCombine(pa->m_ItemType)) return false;
    return a->IsPanelItemSwitch() && b->IsPanelItemSwitch();
}

// The order of the two pieces does not matter: Bomb with Line_X and Line_X with Bomb are both
// BigCross. Pairs without a rule, such as Butterfly with Line_X, give None and can still become
// candidates.
CombinType AutoPlayManager::GetCombinType(ItemType a, ItemType b) {
    auto line = [](ItemType t) { return t == ItemType::Line_X || t == ItemType::Line_Y; };
    if ((a == ItemType::Line_C && (line(b) || b == ItemType::Line_C)) || (b == ItemType::Line_C && line(a)))
        return CombinType::BoubleCross;
    if (line(a) && line(b)) return CombinType::Cross;
    if ((a == ItemType::Bomb && line(b)) || (b == ItemType::Bomb && line(a))) return CombinType::BigCross;
    if ((a == ItemType::Bomb && b == ItemType::Line_C) || (b == ItemType::Bomb && a == ItemType::Line_C))
        return CombinType::CBigCross;
    if (a == ItemType::Bomb && b == ItemType::Bomb) return CombinType::BigBomb;
    if (a == ItemType::Rainbow || b == ItemType::Rainbow) return CombinType::RainbowCombin;
    return CombinType::None;
}

ItemType AutoPlayManager::CombinMatchingType(ItemType a, ItemType b) {
    const bool rainbowWithPlain = (a == ItemType::Rainbow && b == ItemType::Normal) ||
                                  (b == ItemType::Rainbow && a == ItemType::Normal);
    return rainbowWithPlain ? ItemType::Normal : ItemType::Bomb;
}

// Both cells must hold a piece, which IsPossibleCombin has checked. The area is measured around
// `a`, so the same pair taken from its other cell can score differently.
AutoMatchData AutoPlayManager::GetPossibleCombinMatchData(Board* a, Board* b) {
    // These sets are members shared by all scoring, so they start empty for each pair; otherwise
    // cells of the previous candidate would still be in them.
    m_CheckBrustBoards.clear();
    m_CheckBrustAroundBoards.clear();
    AutoMatchData data(a->m_Item.Get(), b->m_Item.Get());
    m_CheckBrustBoards.push_back(a);
    m_CheckBrustBoards.push_back(b);
    const ItemType ta = a->m_Item->m_ItemType;
    const ItemType tb = b->m_Item->m_ItemType;
    const CombinType kind = GetCombinType(ta, tb);
    switch (kind) {
        case CombinType::Cross:
            GetSpatialBlockWeigth(a, data, ItemType::Line_X);
            GetSpatialBlockWeigth(a, data, ItemType::Line_Y);
            break;
        case CombinType::BoubleCross:
            GetSpatialBlockWeigth(a, data, ItemType::Line_X);
            GetSpatialBlockWeigth(a, data, ItemType::Line_Y);
            GetSpatialBlockWeigth(a, data, ItemType::Line_C);
            break;
        case CombinType::BigCross:
            // Three rows and three columns centred on `a`: the rows through the cells above, below
            // and at `a`, then the columns through its left, its right and itself. The weights add
            // up in `data`.
            GetSpatialBlockWeigth(a->Top(), data, ItemType::Line_X);
            GetSpatialBlockWeigth(a->Bottom(), data, ItemType::Line_X);
            GetSpatialBlockWeigth(a, data, ItemType::Line_X);
            GetSpatialBlockWeigth(a->Left(), data, ItemType::Line_Y);
            GetSpatialBlockWeigth(a->Right(), data, ItemType::Line_Y);
            GetSpatialBlockWeigth(a, data, ItemType::Line_Y);
            break;
        case CombinType::CBigCross:
            GetSpatialBlockWeigth(a->Top(), data, ItemType::Line_C);
            GetSpatialBlockWeigth(a->Bottom(), data, ItemType::Line_C);
            GetSpatialBlockWeigth(a, data, ItemType::Line_C);
            break;
        case CombinType::BigBomb: GetBombMissionWeight(a, 2, data); break;
        // RainbowCombin and None measure no area, so their weight is still 0 when it is adjusted
        // below.
        default: break;
    }
    data.MatchingType = CombinMatchingType(ta, tb);
    // A rainbow with a plain piece ends at 0. Any other combination gets at least 3, so 0, 1 and 2
    // become 3 while 5 stays 5; a rainbow with a Bomb therefore scores 3.
    if (data.MatchingType == ItemType::Normal) {
        data.MissionWeight = 0;
    } else if (data.MissionWeight <= 2) {
        data.MissionWeight = 3;
    }
    data.CombinType = kind;
    return data;
}
