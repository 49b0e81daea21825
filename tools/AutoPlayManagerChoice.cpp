// The auto-play player's look-ahead and its move choice: combination-goal bonuses, the ten strategies in their
// order, the simple play and the random fallback.
#include <algorithm>

#include "board/Board.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "board/items/MysteryItem.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "platform/random/Random.h"
#include "tools/AutoPlayManager.h"

namespace {
// Food is recognised by number: a piece whose kind is at or above Misson_Food1 counts as food, so
// a kind added after it in ItemType would be taken for food as well.
constexpr int kFoodKind = static_cast<int>(ItemType::Misson_Food1);
constexpr int kMaxDropDepth = 19;
constexpr int kMaxArrivalDistance = 19;
// Performing a goal's combination outweighs making a piece for it, 4 against 1; a candidate that
// does both gains 5 for that goal.
constexpr int kCombinationBonus = 4;

bool IsFood(const Item* piece) { return piece && static_cast<int>(piece->m_ItemType) >= kFoodKind; }
bool IsLine(ItemType t) { return t == ItemType::Line_X || t == ItemType::Line_Y; }
// Tries both orders, so the caller need not know which swapped piece has which kind: a bomb in a
// with a line in b passes just as the reverse does.
bool OneEach(ItemType a, ItemType b, bool (*first)(ItemType), bool (*second)(ItemType)) {
    return (first(a) && second(b)) || (first(b) && second(a));
}
bool IsCross(ItemType t) { return t == ItemType::Line_C; }
bool IsBomb(ItemType t) { return t == ItemType::Bomb; }
bool IsRainbow(ItemType t) { return t == ItemType::Rainbow; }
}  // namespace

// ---- look-ahead -------------------------------------------------------------------------------------------------

void AutoPlayManager::FindDetailMachDatas() {
    // The full reset brings the virtual board level with the real one once, before the first
    // candidate; after that each pass of the loop undoes just its own changes, which costs far
    // less than a full reset per candidate.
    VirtualReset(false);
    for (AutoMatchData& c : m_AutoMatchDatas) {
        // The order matters: the cells must be empty before pieces can drop into them, and the two
        // checks score the board as it stands after the drop. They add to the candidate's own
        // scores, which the strategies read later.
        VirtualItemDestroy(c);
        VirtualDrop(c);
        VirtualMatchCheck(c);
        VirtualCombinCheck(c);
        // The real board has not changed since: only the cells this candidate touched differ from it.
        VirtualReset(true);
    }
}

void AutoPlayManager::VirtualReset(bool touchedOnly) {
    const std::vector<Board*>& cells = Cells();
    if (touchedOnly) {
        // Candidates touch cells of this board only.
        if (!cells.empty()) m_Virtual.ResetTouched();
        return;
    }
    // Without touchedOnly each cell is reset one by one, from the last cell of the list to the
    // first.
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) m_Virtual.VirtualItemReset(*it);
}

void AutoPlayManager::VirtualItemDestroy(AutoMatchData& c) {
    // The burst cells are emptied before the new special piece is placed. In the opposite order a
    // new piece whose cell is itself among BurstBoards would be wiped out again.
    for (Board* b : c.BurstBoards) m_Virtual.SetVirtualItem(b, nullptr);
    // A match that makes no special piece stops here, as does a candidate whose SwapA has no cell
    // to put one on; the burst cells have been emptied by then.
    if (c.MatchingType == ItemType::None || c.MatchingType == ItemType::Normal ||
        c.MatchingType == ItemType::CondItem_Last || !c.SwapA || !c.SwapA->m_Board)
        return;
    Board* cell = c.SwapA->m_Board;
    // A rainbow has no colour of its own (its pieces would show no sprite for one).
    const ColorType color = c.MatchingType == ItemType::Rainbow ? ColorType::None : c.SwapA->m_Color;
    m_Virtual.SetVirtualItem(cell, m_Virtual.VirtualCreateItem(cell, c.MatchingType, color));
}

void AutoPlayManager::VirtualDrop(AutoMatchData& c) {
    // Runs after VirtualItemDestroy has emptied the whole burst, so no drop meets a piece that is
    // about to vanish. The cells are taken in BurstBoards order.
    for (Board* b : c.BurstBoards) m_Virtual.VirtualMyGravityDropItemRow(b);
}

AutoMatchData& AutoPlayManager::VirtualMatchCheck(AutoMatchData& c) {
    // The player has always looked four times at the same board, so a match found counts four times; each look
    // gives the same scores, so one look is taken four times.
    constexpr int kEvaluations = 4;
    for (Board* x : c.BurstBoards) {
        // The colour comes from the cell's own m_Item and not from m_Virtual, so it is the colour
        // of the piece that burst; a cell without a piece asks with ColorType::None.
        const ColorType color = x->m_Item ? x->m_Item->m_Color : ColorType::None;
        if (auto m = GetPossibleMatch(x, color, GetDROPtoSQR(x->Drop_Dir()), true)) {
            // The follow-up match is added to the candidate's own scores: one with MissionWeight
            // 2, BurstCount 3 and Priority 0 adds 8, 12 and 0.
            c.MissionWeight += kEvaluations * m->MissionWeight;
            c.BurstCount += kEvaluations * m->BurstCount;
            c.Priority += kEvaluations * m->Priority;
        }
    }
    return c;
}

namespace {
// Some pair of piece kinds gives a combination of the kind that marks a following combination.
bool SomeCombinationMarks() {
    // Worked out on the first call and kept in the static, since the answer depends on the kinds
    // alone and not on the board. Each ordered pair from the ItemType table is tried until one
    // gives CondItem_Last.
    static const bool marks = [] {
        for (const EnumEntry& a : EnumInfo<ItemType>::Entries) {
            for (const EnumEntry& b : EnumInfo<ItemType>::Entries) {
                const ItemType kind =
                    AutoPlayManager::CombinMatchingType(static_cast<ItemType>(a.value), static_cast<ItemType>(b.value));
                if (kind == ItemType::CondItem_Last) return true;
            }
        }
        return false;
    }();
    return marks;
}
}  // namespace

AutoMatchData& AutoPlayManager::VirtualCombinCheck(AutoMatchData& c) {
    // Only the kind a combination next to a burst cell would carry decides the mark, so its scores are not
    // worked out; while no pair of kinds gives the marking kind, no neighbour needs to be looked at.
    if (!SomeCombinationMarks()) return c;
    for (Board* x : c.BurstBoards) {
        if (!x) continue;
        for (SQR_DIR dir : {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::RIGHT}) {
            Board* n = (*x)[dir];
            // IsPossibleCombin has to turn down a missing neighbour and cells without a piece,
            // because the next test reads the pieces of both cells directly.
            if (!IsPossibleCombin(x, n)) continue;
            if (CombinMatchingType(x->m_Item->m_ItemType, n->m_Item->m_ItemType) == ItemType::CondItem_Last)
                c.NextCombin = true;
        }
    }
    return c;
}

// ---- the choice -------------------------------------------------------------------------------------------------

bool AutoPlayManager::IsRefused(const AutoMatchData& d) const {
    // A refusal holds for the two pieces in either order, so a pair refused as (a, b) also blocks
    // the candidate that lists them as (b, a). Pieces are compared by identity, not by kind or
    // cell.
    for (const auto& [a, b] : m_Refused)
        if ((a == d.SwapA && b == d.SwapB) || (a == d.SwapB && b == d.SwapA)) return true;
    return false;
}

int AutoPlayManager::RandomPick() const {
    // Collects the indices of the candidates that are not refused and draws among them. The result
    // is an index into m_AutoMatchDatas, or -1 when nothing is left.
    std::vector<int> open;
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i)
        if (!IsRefused(m_AutoMatchDatas[i])) open.push_back(static_cast<int>(i));
    if (open.size() <= 1) return open.empty() ? -1 : open.front();  // nothing to draw
    // With nothing refused, open holds 0, 1, 2 and so on, so the drawn number is already the
    // candidate's index. The upper bound of Range has to be exclusive, as the result is used as an
    // index.
    if (open.size() == m_AutoMatchDatas.size())
        return platform::Random::Range(0, static_cast<int>(m_AutoMatchDatas.size()));
    return open[static_cast<size_t>(platform::Random::Range(0, static_cast<int>(open.size())))];
}

const AutoMatchData* AutoPlayManager::TakePick(int index) {
    // The candidate is copied before the erase, which destroys the original and shifts those
    // behind it. The returned pointer refers to m_Played, so the next choice overwrites what it
    // points to. The index must be within the list.
    m_Played = m_AutoMatchDatas[static_cast<size_t>(index)];
    m_AutoMatchDatas.erase(m_AutoMatchDatas.begin() + index);
    return &m_Played;
}

const AutoMatchData* AutoPlayManager::GetAutoMatchData() {
    bool foodGoal = false;
    if (m_MissionInfos)
        for (const MissionInfo& g : *m_MissionInfos) foodGoal = foodGoal || g.type == MissionType::Food;
    // Simple play is used when asked for, and also when a food goal exists and both food and an
    // exit are on the board but FindBoardWeightDatas found no way for food to reach an exit.
    if (isStupid || (foodGoal && !isConDropFood && isFoodArrive())) return GetStupidMachingData();
    if (m_AutoMatchDatas.empty()) return nullptr;
    // The combination bonuses go straight into MissionWeight, so they must be in place before a
    // strategy compares candidates by it.
    CombinMissionMaching();
    // m_ChoseData is how a strategy answers: it stores an index of 0 or more to end the search, or
    // leaves -1 to pass to the next one. Strategies that drop the jelly monster leave -1, so the
    // loop goes on to find a swap as well.
    m_ChoseData = -1;
    for (Strategy s : m_PriorityActionList) {
        (this->*s)();
        if (m_ChoseData >= 0) {
            const int pick = m_ChoseData;
            // Cleared before TakePick removes the candidate, because the index would then point at
            // a different one.
            m_ChoseData = -1;
            return TakePick(pick);
        }
    }
    // No strategy chose. Unlike a strategy's pick, the drawn candidate stays in the list, and a
    // refusal is what keeps it from being drawn again.
    const int pick = RandomPick();
    if (pick < 0) return nullptr;
    m_Played = m_AutoMatchDatas[static_cast<size_t>(pick)];
    return &m_Played;
}

const AutoMatchData* AutoPlayManager::GetStupidMachingData() {
    // Prefers a plain match and falls back to a random draw; the candidate is copied to m_Played
    // but stays in the list.
    int pick = NormalMaching();
    if (pick < 0) pick = RandomPick();
    if (pick < 0) return nullptr;
    m_Played = m_AutoMatchDatas[static_cast<size_t>(pick)];
    return &m_Played;
}

int AutoPlayManager::NormalMaching() const {
    // Counts the steps along the Drop() chain from the piece's cell. The walk ends at the chain's
    // end, on coming back to the start, or at the step limit, so a looped chain cannot hang it. A
    // missing piece or cell counts as 0.
    auto depth = [](const Item* piece) {
        const Board* start = piece ? piece->m_Board : nullptr;
        int n = 0;
        for (const Board* c = start ? start->Drop() : nullptr; c && c != start && n <= MaxWalkSteps; c = c->Drop())
            ++n;
        return n;
    };
    auto open = [&](const AutoMatchData& d) { return !IsRefused(d) && d.MatchingType == ItemType::Normal; };
    // Three passes, each less strict: plain matches of no goal weight with a small depth, then
    // plain matches of no goal weight, then plain matches. The first pass keeps the last hit, the
    // other two return the first. Depths 8 and 11 make 19 and pass; 9 and 11 make 20 and do not.
    int last = -1;
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        const AutoMatchData& d = m_AutoMatchDatas[i];
        if (open(d) && d.MissionWeight == 0 && depth(d.SwapA) + depth(d.SwapB) <= kMaxDropDepth)
            last = static_cast<int>(i);
    }
    if (last >= 0) return last;
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i)
        if (open(m_AutoMatchDatas[i]) && m_AutoMatchDatas[i].MissionWeight == 0) return static_cast<int>(i);
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i)
        if (open(m_AutoMatchDatas[i])) return static_cast<int>(i);
    return -1;
}

void AutoPlayManager::CombinMissionMaching() {
    if (!m_MissionInfos) return;
    for (AutoMatchData& d : m_AutoMatchDatas) {
        const ItemType a = d.SwapA ? d.SwapA->m_ItemType : ItemType::None;
        const ItemType b = d.SwapB ? d.SwapB->m_ItemType : ItemType::None;
        const ItemType m = d.MatchingType;
        // Each goal is tested on its own, so bonuses add up over the goals. For a Bomb_Line goal,
        // swapping a bomb with a line adds 4, and a match that makes a line or a bomb adds 1.
        // Goals of kinds without a case add nothing.
        for (const MissionInfo& goal : *m_MissionInfos) {
            bool pair = false;
            bool made = false;
            switch (goal.kind) {
                case MissionKind::Line_Line:
                    pair = IsLine(a) && IsLine(b);
                    made = IsLine(m);
                    break;
                case MissionKind::Cross_Line:
                    pair = OneEach(a, b, IsCross, IsLine);
                    made = IsLine(m) || IsCross(m);
                    break;
                case MissionKind::Cross_Cross:
                    pair = IsCross(a) && IsCross(b);
                    made = IsCross(m);
                    break;
                case MissionKind::Bomb_Line:
                    pair = OneEach(a, b, IsBomb, IsLine);
                    made = IsLine(m) || IsBomb(m);
                    break;
                case MissionKind::Bomb_Cross:
                    pair = OneEach(a, b, IsBomb, IsCross);
                    made = IsBomb(m) || IsCross(m);
                    break;
                case MissionKind::Bomb_Bomb:
                    pair = IsBomb(a) && IsBomb(b);
                    made = IsBomb(m);
                    break;
                case MissionKind::Rainbow_Line:
                    pair = OneEach(a, b, IsRainbow, IsLine);
                    made = IsLine(m) || IsRainbow(m);
                    break;
                case MissionKind::Rainbow_Cross:
                    pair = OneEach(a, b, IsRainbow, IsCross);
                    made = IsCross(m) || IsRainbow(m);
                    break;
                case MissionKind::Rainbow_Bomb:
                    pair = OneEach(a, b, IsRainbow, IsBomb);
                    made = IsBomb(m) || IsRainbow(m);
                    break;
                case MissionKind::Rainbow_Rainbow:
                    pair = IsRainbow(a) && IsRainbow(b);
                    made = IsRainbow(m);
                    break;
                default: break;
            }
            if (pair) d.MissionWeight += kCombinationBonus;
            if (made) d.MissionWeight += 1;
        }
    }
}

// ---- the strategies ---------------------------------------------------------------------------------------------

void AutoPlayManager::MoveFood() {
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        const AutoMatchData& d = m_AutoMatchDatas[i];
        // If both pieces are food, SwapA is the one followed. The first candidate that passes is
        // taken.
        const Item* food = IsFood(d.SwapA) ? d.SwapA : IsFood(d.SwapB) ? d.SwapB : nullptr;
        if (!food) continue;
        if (d.SwapA && d.SwapA->m_Board && !d.SwapA->m_Board->DropReference().empty()) continue;
        const Item* other = food == d.SwapA ? d.SwapB : d.SwapA;
        if (DropFoodArrive(food, other)) {
            m_ChoseData = static_cast<int>(i);
            return;
        }
    }
}

void AutoPlayManager::RainbowMaching() {
    // Just the first two kinds of MatchPriority are tried, fewer if the list is shorter. The kind
    // decides before the position: a later candidate of the first kind beats an earlier one of the
    // second.
    for (size_t e = 0; e < std::min<size_t>(2, MatchPriority.size()); ++e) {
        for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
            const AutoMatchData& d = m_AutoMatchDatas[i];
            if (d.CombinType == CombinType::RainbowCombin && d.MatchingType == MatchPriority[e]) {
                m_ChoseData = static_cast<int>(i);
                return;
            }
        }
    }
}

void AutoPlayManager::PriorityMaching() {
    int best = 0;
    int pick = -1;
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        // The >= lets the last of equal candidates win: priorities 0, 2, 1, 2 pick index 3. A best
        // of 0 chooses nothing.
        if (pick < 0 || m_AutoMatchDatas[i].Priority >= best) {
            best = m_AutoMatchDatas[i].Priority;
            pick = static_cast<int>(i);
        }
    }
    if (pick >= 0 && best >= 1) m_ChoseData = pick;
}

void AutoPlayManager::NextCombin() {
    // The flag read here is the one VirtualCombinCheck sets, so the look-ahead must have run
    // first.
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i)
        if (m_AutoMatchDatas[i].NextCombin) {
            m_ChoseData = static_cast<int>(i);
            return;
        }
}

void AutoPlayManager::JellyMonFullToFood() {
    // Makes no choice of its own: it lands the full monster on food cells and leaves m_ChoseData
    // alone, so the strategies after it still run.
    if (!FullJellyMon() || !m_MissionInfos) return;
    const bool foodGoal = std::any_of(m_MissionInfos->begin(), m_MissionInfos->end(),
                                      [](const MissionInfo& g) { return g.type == MissionType::Food; });
    if (!foodGoal) return;
    // The candidates stay as they were computed; each drop lands on a food piece's cell at once.
    const std::vector<AutoMatchData> snapshot = m_AutoMatchDatas;
    for (const AutoMatchData& d : snapshot) {
        for (const Item* piece : {d.SwapA, d.SwapB}) {
            if (!IsFood(piece) || !piece->m_Board) continue;
            DropFullJellyMon(piece->m_Board->Index());
        }
    }
}

int AutoPlayManager::BestBy(int32_t AutoMatchData::*field) const {
    // Takes the score to compare as a member pointer, so MissionMaching and MaxBurstMaching share
    // one rule. Scores of 0 or less are skipped, and -1 means no candidate had a positive one.
    // Equal scores go to the higher MatchingType number, and if that is equal too, to the earlier
    // candidate.
    int pick = -1;
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        const AutoMatchData& d = m_AutoMatchDatas[i];
        if (d.*field <= 0) continue;
        if (pick < 0) {
            pick = static_cast<int>(i);
            continue;
        }
        const AutoMatchData& p = m_AutoMatchDatas[static_cast<size_t>(pick)];
        if (d.*field > p.*field ||
            (d.*field == p.*field && static_cast<int>(d.MatchingType) > static_cast<int>(p.MatchingType)))
            pick = static_cast<int>(i);
    }
    return pick;
}

void AutoPlayManager::MissionMaching() {
    if (const int pick = BestBy(&AutoMatchData::MissionWeight); pick >= 0) m_ChoseData = pick;
}

void AutoPlayManager::JellyMonFull() {
    MatchManager* mm = MatchManager::Instance();
    if (!FullJellyMon() || !mm || !mm->m_CSD) return;
    // The monster is held back until fewer than JellyMonMove moves are left.
    if (mm->m_CSD->limit_Move >= JellyMonMove) return;
    int best = 0;
    int bestIndex = -1;
    for (int x = 0; x < MatchDefine::MaxX; ++x)
        for (int y = 0; y < MatchDefine::MaxY; ++y) {
            const int w = m_BoardWeightDatas[static_cast<size_t>(x)][static_cast<size_t>(y)].MissionWeight;
            // The heaviest cell wins, and among equals the last one walked, with y running inside
            // x. The cell number counts along x first, so x 2 and y 3 give 2 + 3 * MaxX. A board
            // whose best weight is 0 gets no drop.
            if (bestIndex < 0 || w >= best) {
                best = w;
                bestIndex = x + MatchDefine::MaxX * y;
            }
        }
    if (bestIndex >= 0 && best >= 1) DropFullJellyMon(bestIndex);
}

void AutoPlayManager::MaxBurstMaching() {
    if (const int pick = BestBy(&AutoMatchData::BurstCount); pick >= 0) m_ChoseData = pick;
}

void AutoPlayManager::ButterflyMaching() {
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i)
        if (m_AutoMatchDatas[i].MatchingType == ItemType::Butterfly) {
            m_ChoseData = static_cast<int>(i);
            return;
        }
}

void AutoPlayManager::SpecialBlockMaching() {
    int weighted = 0;
    for (const auto& column : m_BoardWeightDatas)
        for (const BoardWeightData& w : column) weighted += w.MissionWeight > 0 ? 1 : 0;
    // With no cells in m_TargetBoard_Two and at most MinMissionCount cells carrying goal weight, a
    // butterfly is tried before the MatchPriority order.
    if (m_TargetBoard_Two.empty() && weighted <= MinMissionCount) {
        ButterflyMaching();
        if (m_ChoseData >= 0) return;
    }
    for (ItemType wanted : MatchPriority) {
        for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i)
            if (m_AutoMatchDatas[i].MatchingType == wanted) {
                m_ChoseData = static_cast<int>(i);
                return;
            }
    }
}

void AutoPlayManager::MysteryItemCheck() {
    MatchManager* mm = MatchManager::Instance();
    if (!mm || !mm->m_CSD || mm->m_CSD->Mystery_SettingType != MysterySettingType::Mystery_Easy) return;
    for (size_t i = 0; i < m_AutoMatchDatas.size(); ++i) {
        const AutoMatchData& d = m_AutoMatchDatas[i];
        // Looks at the first burst cell of each candidate alone. An empty cell gives a null piece,
        // for which dynamic_cast yields null, so it does not match.
        if (!d.BurstBoards.empty() && d.BurstBoards.front() &&
            dynamic_cast<const MysteryItem*>(d.BurstBoards.front()->m_Item.Get())) {
            m_ChoseData = static_cast<int>(i);
            return;
        }
    }
}

// ---- food tests -------------------------------------------------------------------------------------------------

bool AutoPlayManager::DropFoodArrive(const Item* food, const Item* target) const {
    if (!food || !target || !food->m_Board || !target->m_Board) return false;
    const int a = food->m_Board->X, b = food->m_Board->Y;
    const int c = target->m_Board->X, d = target->m_Board->Y;
    for (const Board* cell : Cells()) {
        if (!cell->m_FoodArrive) continue;
        const int x = cell->X, y = cell->Y;
        // True when the target lies strictly between the food and the exit on at least one axis.
        // Food at X 2, target at X 3 and exit at X 6 pass, since 2 < 3 < 6; with the exit at X 3
        // the X axis fails, as 3 < 3 is false.
        const bool toward = (a > c && c > x) || (a < c && c < x) || (b > d && d > y) || (b < d && d < y);
        if (toward && std::abs(x - a) + std::abs(y - b) <= kMaxArrivalDistance) return true;
    }
    return false;
}

bool AutoPlayManager::isFoodArrive() const {
    // Asks just whether food and an exit both exist somewhere on the board, not whether one can
    // reach the other; that is what ConDropFood searches for.
    bool food = false, arrival = false;
    for (const Board* cell : Cells()) {
        food = food || IsFood(cell->m_Item.Get());
        arrival = arrival || static_cast<bool>(cell->m_FoodArrive);
    }
    return food && arrival;
}

JellyMon* AutoPlayManager::FullJellyMon() const {
    // The remembered piece may be a monster that is not full, since GatBoardWeightData stores one
    // either way. So the occupant and the fullness are both tested again on each call.
    JellyMon* jelly = m_FullJellyMon.SameOccupant() ? m_FullJellyMon.Get() : nullptr;
    return jelly && jelly->m_IsFull() ? jelly : nullptr;
}

void AutoPlayManager::DropFullJellyMon(int index) {
    // After a landing the monster may be gone or hungry again: later drops of the same choice do nothing.
    JellyMon* jelly = FullJellyMon();
    MatchManager* mm = MatchManager::Instance();
    if (!jelly || !mm || index < 0 || index >= static_cast<int>(mm->m_ListBoard.size())) return;
    // The monster is handed over through these two static fields, which must be set before
    // JellyMonDrop, as the call itself is given just the landing cell.
    Item::Swap_A = jelly;
    JellyMon::m_BurstJellyMon = jelly;
    JellyMon::JellyMonDrop(mm->m_ListBoard[static_cast<size_t>(index)]);
}
