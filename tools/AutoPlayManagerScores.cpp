// The auto-play player's scores: burst counts and goal weights of the cells a candidate bursts, the spread of
// special pieces, the cell weights of the board and the food searches.
#include <algorithm>
#include <array>

#include "board/Board.h"
#include "board/items/FoodItem.h"
#include "board/items/Item.h"
#include "board/items/JellyMon.h"
#include "board/items/KeyItem.h"
#include "board/items/TimeBombItem.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/JewelTreePanel.h"
#include "board/panels/RingPanel.h"
#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "tools/AutoPlayManager.h"

namespace {
constexpr int kGoalPieceWeight = 2;
// Count for a cell of m_TargetBoard_Two, the cells that hold stuck food, block its way or stand
// before a ring.
constexpr int kTargetTwoCount = 2;
constexpr int kFoodKind = static_cast<int>(ItemType::Misson_Food1);

bool IsFood(const Item* piece) { return piece && static_cast<int>(piece->m_ItemType) >= kFoodKind; }
bool IsFoodMission(const Item* piece) { return piece && piece->GetMissionType() == MissionType::Food; }
bool Blocked(const Board* bd) { return bd->IsPanelFixed() || !bd->IsCondItemDrop(); }

// These goal types share one scoring path: the cell's piece and its panels are each compared with
// the goal's kind.
bool OrderLike(MissionType t) {
    return t == MissionType::OrderN || t == MissionType::OrderS || t == MissionType::Wafer || t == MissionType::Bear ||
           t == MissionType::IceCream;
}
}  // namespace

// ---- plain-match scores ----------------------------------------------------------------------------------------

AutoMatchData AutoPlayManager::GetTotalBrustCount(const std::array<int, 5>& counts, SQR_DIR checkdir, Board* bd,
                                                  bool /*isButterfly*/, bool isJam) {
    // Scores the plain match made by bringing a piece to bd. Both lists are emptied first, because
    // they record what this one candidate has already counted; entries left from the previous
    // candidate would make its cells score nothing.
    m_CheckBrustBoards.clear();
    m_CheckBrustAroundBoards.clear();
    AutoMatchData data;
    // counts is indexed by direction; NONE is answered with 0 instead of being used as an index.
    auto count = [&](SQR_DIR d) { return d == SQR_DIR::NONE ? 0 : counts[static_cast<size_t>(d)]; };
    const int f = count(checkdir);
    const int r = count(GetRightSQR(checkdir));
    const int l = count(GetLeftSQR(checkdir));
    // Straight ahead counts only as a run of two, which with bd makes three.
    if (f == 2) {
        Board* ahead = (*bd)[checkdir];
        GetBrustCount(ahead, data, false, isJam);
        GetBrustCount(ahead ? (*ahead)[checkdir] : nullptr, data, false, isJam);
    }
    // The two sides form one line through bd, so they are added together: 1 right and 1 left burst
    // both neighbours, 2 right and 0 left burst two cells on the right. With a total of 1 neither
    // side bursts.
    if (r + l >= 2) {
        for (auto [side, n] : {std::pair{GetRightSQR(checkdir), r}, std::pair{GetLeftSQR(checkdir), l}}) {
            if (n <= 0) continue;
            Board* near = (*bd)[side];
            GetBrustCount(near, data, false, isJam);
            if (n >= 2) GetBrustCount(near ? (*near)[side] : nullptr, data, false, isJam);
        }
    }
    // The cell the piece moves to belongs to the match in each case, so it is scored outside both
    // tests.
    GetBrustCount(bd, data, false, isJam);
    return data;
}

int AutoPlayManager::GetBrustCount(Board* bd, AutoMatchData& data, bool isAroundBrust, bool isJam) {
    // A cell counts once per candidate: a missing or already listed cell gains 0, which also ends
    // the recursion through chained special pieces.
    if (!bd || InList(m_CheckBrustBoards, bd)) return 0;
    // The return value is the gain in weight and burst count together, including cells reached by
    // the spread of a special piece. Priority goes into data but not into this sum.
    const int before = data.MissionWeight + data.BurstCount;
    data.MissionWeight += GetBoardMissionWeight(bd, isJam);
    // The neighbours' goal weight has to be read before GetAroundBrustCount, which enters those
    // neighbours in m_CheckBrustAroundBoards; after that they would give no goal weight.
    data.MissionWeight += GetAroundMissionWeight(bd, isAroundBrust);
    data.BurstCount += GetBoardBrustCount(bd);
    data.BurstCount += GetAroundBrustCount(bd, isAroundBrust);
    data.BurstCount += GetCakePanelBrustCount(bd, isAroundBrust);
    data.BurstCount += GetJewelTreeBrustCount(bd, isAroundBrust);
    data.Priority += m_BoardWeightDatas[static_cast<size_t>(bd->X)][static_cast<size_t>(bd->Y)].Priority;
    // ItemType::None asks for the spread of the piece that lies on the cell. Line and bomb pieces
    // lead back into GetBrustCount for each cell they reach.
    GetSpatialBlockWeigth(bd, data, ItemType::None);
    // Listed after its own scores are taken, since the board scores give nothing for a listed
    // cell. A spread may have listed it already.
    if (!InList(m_CheckBrustBoards, bd)) m_CheckBrustBoards.push_back(bd);
    return data.MissionWeight + data.BurstCount - before;
}

int AutoPlayManager::GetBoardMissionWeight(Board* bd, bool isJam) {
    if (!bd || !bd->IsNowBoardBrust() || !m_MissionInfos) return 0;
    // Listed cells have been counted for this candidate, or for the board walk when called from
    // GatBoardWeightData.
    const bool scored = InList(m_CheckBrustBoards, bd);
    const Item* piece = bd->m_Item.Get();
    const bool plain = piece && piece->IsPlainPiece();
    const bool key = piece && !plain && dynamic_cast<const KeyItem*>(piece) != nullptr;
    int w = 0;
    for (const MissionInfo& goal : *m_MissionInfos) {
        const MissionKind k = goal.kind;
        if (OrderLike(goal.type)) {
            if (!scored) {
                // Plain pieces give no goal weight here; GetBoardBrustCount counts them for OrderS
                // goals instead.
                if (piece && !plain && bd->ItemSameKind(k)) w += kGoalPieceWeight;
                w += bd->PanelSameKind(k);
            }
        } else if (goal.type == MissionType::Food) {
            // Bursting under food helps only if food can reach an exit, so isConDropFood must have
            // been set by FindBoardWeightDatas before this is asked.
            if (!scored && isConDropFood) {
                Board* u = bd->RealDrop();
                if (bd->IsPanelDestory() && u && IsFoodMission(u->m_Item.Get()) && u->IsNowItemDrop())
                    w += kGoalPieceWeight;
                Board* c = u;
                // Follows the chain the pieces fall along until it finds food that can drop, and
                // stops at a cell that blocks the fall. Food directly above a breakable panel
                // earns 2 for the panel and 2 in this walk, 4 together; food further up earns 2.
                for (int steps = 0; c && !c->IsPanelFixed() && c->IsCondItemDrop() && steps < MaxWalkSteps; ++steps) {
                    if (IsFoodMission(c->m_Item.Get()) && c->IsNowItemDrop()) {
                        w += kGoalPieceWeight;
                        break;
                    }
                    c = c->RealDrop();
                }
            }
        } else if (goal.type == MissionType::Jam) {
            // Weight goes to cells that have no jam yet. The line and bomb spreads pass isJam as
            // false, so cells reached that way earn nothing for a jam goal.
            if (!scored && isJam && !bd->m_IsJamBoard) w += kGoalPieceWeight;
        } else if (goal.type == MissionType::Stele) {
            if (!scored && bd->GetPanel(PanelType::Stele_Hide)) w += bd->PanelSameKind(k);
        }
        if (key) w += kGoalPieceWeight;
    }
    return w;
}

int AutoPlayManager::GetAroundMissionWeight(Board* bd, bool isAroundBrust) {
    if (!bd || !bd->IsNowItemBrust() || !m_MissionInfos) return 0;
    // Reads the piece without a test, so IsNowItemBrust above must be false for a cell that has
    // none.
    const ColorType color = bd->m_Item->m_Color;
    std::array<Board*, 4> around{};
    for (int i = 0; i < 4; ++i) around[static_cast<size_t>(i)] = (*bd)[i];
    int w = 0;
    for (const MissionInfo& goal : *m_MissionInfos) {
        // A goal with nothing left to collect is skipped.
        if (goal.count == 0) continue;
        const MissionKind k = goal.kind;
        if (OrderLike(goal.type) || goal.type == MissionType::Stele) {
            if (isAroundBrust) continue;
            for (int i = 0; i < 4; ++i) {
                Board* n = around[static_cast<size_t>(i)];
                if (!n || InList(m_CheckBrustAroundBoards, n)) continue;
                if (n->ItemAroundSameKind(k)) w += kGoalPieceWeight;
                // The colour of the bursting piece is passed on for Cracker goals alone; for the
                // other kinds the panel is asked with ColorType::None.
                w += n->PanelAroundSameKind(k, k == MissionKind::Cracker ? color : ColorType::None);
            }
        } else if (goal.type == MissionType::Food) {
            for (int i = 0; i < 4; ++i) {
                Board* n = around[static_cast<size_t>(i)];
                if (!n || InList(m_CheckBrustAroundBoards, n) || !isConDropFood || isAroundBrust) continue;
                if (n->IsPanelFixed()) break;
                // A neighbour counts for a food goal only when food that can drop lies further up
                // its own fall chain. The weight is then what bursting beside the neighbour does
                // to its piece and panels.
                Board* c = n->RealDrop();
                for (int steps = 0; c && !c->IsPanelFixed() && c->IsCondItemDrop() && steps < MaxWalkSteps; ++steps) {
                    if (IsFoodMission(c->m_Item.Get()) && c->IsNowItemDrop()) {
                        if (n->ItemAroundSameKind(k)) w += kGoalPieceWeight;
                        w += n->PanelAroundSameKind(k, ColorType::None);
                        w += n->PanelAroundSameKind(k, color);
                        break;
                    }
                    c = c->RealDrop();
                }
            }
        }
    }
    return w;
}

int AutoPlayManager::GetBoardBrustCount(Board* bd) {
    if (!bd || InList(m_CheckBrustBoards, bd)) return 0;
    int n = bd->PanelBrustCount();
    const Item* piece = bd->m_Item.Get();
    // A colourless special piece that can burst adds one; Rainbow is left out although it may be
    // colourless too.
    if (piece && piece->m_ItemType != ItemType::Normal && piece->m_ItemType != ItemType::Rainbow &&
        piece->m_Color == ColorType::None && piece->m_Brust)
        ++n;
    if (!m_MissionInfos || !piece) return n;
    // Only a goal of plain pieces of one kind counts the piece: its type is tested when such a goal is met.
    int plain = -1;
    for (const MissionInfo& goal : *m_MissionInfos) {
        if (goal.type != MissionType::OrderS) continue;
        // -1 means not tested yet, so the test runs at most once however many such goals there
        // are.
        if (plain < 0) plain = piece->IsPlainPiece() ? 1 : 0;
        if (plain == 1 && piece->GetMissionKind() == goal.kind) ++n;
    }
    return n;
}

int AutoPlayManager::GetAroundBrustCount(Board* bd, bool isAroundBrust) {
    if (!bd || isAroundBrust) return 0;
    int c = 0;
    for (int i = 0; i < 4; ++i) {
        Board* n = (*bd)[i];
        if (!n || InList(m_CheckBrustAroundBoards, n)) continue;
        // A tree cell counts one plus the value of what the tree gives: with Line_X, Bomb and
        // Rainbow in its list that is 0.5 + 0.5 + 1, so 2, and the neighbour adds 3.
        if (InList(m_TargetBoard_One, n)) c += itemTypeIncludedGoodItem() + 1;
        // A target of the second list adds its count only while its piece or panel can burst.
        if (InList(m_TargetBoard_Two, n) && (n->IsNowItemBrust() || n->IsNowPanelBrust())) c += kTargetTwoCount;
        if (n->IsItemArountBrust()) ++c;
        c += n->PanelAroundBrustCount();
        // Listed so that a second burst cell beside the same neighbour does not count it again.
        m_CheckBrustAroundBoards.push_back(n);
    }
    return c;
}

int AutoPlayManager::GetCakePanelBrustCount(Board* bd, bool isAroundBrust) {
    if (!bd) return 0;
    const bool fresh = !InList(m_CheckBrustBoards, bd);
    const bool canBurst = bd->IsNowItemBrust() || bd->IsNowPanelBrust();
    // The cell's own target count is added once per side.
    int own = 0;
    // Because the sum is added four times below, a burstable cell of the first list gains 4 and
    // one of the second list 2 * 4 = 8. This needs a cell that is not yet listed, so the call must
    // come before GetBrustCount lists it.
    if (fresh && canBurst && InList(m_TargetBoard_One, bd)) own += 1;
    if (fresh && canBurst && InList(m_TargetBoard_Two, bd)) own += kTargetTwoCount;
    int c = 0;
    for (int i = 0; i < 4; ++i) {
        c += own;
        Board* n = (*bd)[i];
        if (n && !isAroundBrust) c += n->CakePanelBrustCount();
    }
    return c;
}

int AutoPlayManager::GetJewelTreeBrustCount(Board* bd, bool isAroundBrust) {
    // Trees matter only when they are part of the goal, and a burst flagged as isAroundBrust does
    // not reach its neighbours.
    if (!bd || !m_TreeInMission || isAroundBrust) return 0;
    int c = 0;
    for (int i = 0; i < 4; ++i)
        if (Board* n = (*bd)[i]) c += n->JewelTreePanelBrustCount();
    return c;
}

// ---- spread of special pieces ----------------------------------------------------------------------------------

int AutoPlayManager::GetSpatialBlockWeigth(Board* bd, AutoMatchData& data, ItemType type) {
    if (!bd) return 0;
    // A caller may name a kind to score a spread from this cell as if such a piece lay there; None
    // takes the real piece, and an empty cell spreads nothing.
    if (type == ItemType::None) type = bd->m_Item ? bd->m_Item->m_ItemType : ItemType::None;
    switch (type) {
        case ItemType::Line_X: return GetLineMissionWeight(bd, {SQR_DIR::RIGHT, SQR_DIR::LEFT}, data);
        case ItemType::Line_Y: return GetLineMissionWeight(bd, {SQR_DIR::TOP, SQR_DIR::BOTTOM}, data);
        // The cross clears along the four diagonals here, not along row and column.
        case ItemType::Line_C:
            return GetLineMissionWeight(
                bd, {SQR_DIR::TOPLEFT, SQR_DIR::TOPRIGHT, SQR_DIR::BOTTOMLEFT, SQR_DIR::BOTTOMRIGHT}, data);
        case ItemType::Bomb: return GetBombMissionWeight(bd, 1, data);
        default: return 0;
    }
}

int AutoPlayManager::GetLineMissionWeight(Board* bd, const std::vector<SQR_DIR>& dirs, AutoMatchData& data) {
    if (!bd) return 0;
    int sum = 0;
    for (SQR_DIR dir : dirs) {
        for (Board* c : bd->GetBoardDir(dir, 0)) {
            if (!c || InList(m_CheckBrustBoards, c) || !c->m_Item) continue;
            // The source cell is listed before the target is scored. If the target is a special
            // piece whose own spread reaches back, it then finds the source already counted, so
            // two lines facing each other do not call each other forever.
            m_CheckBrustBoards.push_back(bd);
            // A piece with ArountBrust set is scored without its neighbours' counts, as the flag
            // is passed on as isAroundBrust.
            sum += GetBrustCount(c, data, c->m_Item->ArountBrust, false);
        }
    }
    return sum;
}

int AutoPlayManager::GetBombMissionWeight(Board* bd, int range, AutoMatchData& data) {
    if (!bd) return 0;
    int sum = 0;
    // Works outward ring by ring up to range; an ordinary bomb is scored with range 1. Listing the
    // source first has the same purpose as for lines.
    for (int r = 1; r <= range; ++r) {
        for (Board* c : bd->GetBoardAround(r, true)) {
            if (!c || InList(m_CheckBrustBoards, c) || !c->m_Item) continue;
            m_CheckBrustBoards.push_back(bd);
            sum += GetBrustCount(c, data, c->m_Item->ArountBrust, false);
        }
    }
    return sum;
}

// ---- cell weights ----------------------------------------------------------------------------------------------

void AutoPlayManager::FindBoardWeightDatas() {
    // Two walks over the board are needed. The first finds out whether food can reach an exit and
    // which cells are targets; the second weighs the cells and relies on isConDropFood for food
    // goals. The lists are emptied first, or cells listed by an earlier candidate would weigh
    // nothing.
    isConDropFood = false;
    m_TargetBoard_One.clear();
    m_TargetBoard_Two.clear();
    m_CheckBrustBoards.clear();
    m_CheckBrustAroundBoards.clear();
    m_FullJellyMon.Reset();
    const std::vector<Board*>& cells = Cells();
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        Board* bd = *it;
        if (m_TreeInMission && bd->GetPanel<JewelTreePanel>()) {
            m_TargetBoard_One.push_back(bd);
            ++MinMissionCount;
        }
        // Any exit a food piece or food spawner can reach counts, not only the last one walked.
        if (bd->m_FoodArrive && !isConDropFood) {
            // Belts searched from an earlier exit must be open to this one, so the list of visited
            // belt cells starts empty for each exit.
            checkConveyer.clear();
            isConDropFood = ConDropFood(bd);
        }
        if (IsFood(bd->m_Item.Get())) {
            // Food that cannot move right now makes its own cell a target.
            if (!bd->IsNowItemDrop()) m_TargetBoard_Two.push_back(bd);
            const DROP_DIR d = bd->Drop_Dir();
            auto blockedOrMissing = [&](SQR_DIR s) {
                const Board* n = (*bd)[s];
                return !n || Blocked(n);
            };
            // A missing cell counts as closed here. When the food is shut in on all three of these
            // sides, the blocked cells on the two diagonals become targets, since clearing them
            // may open a way; a missing diagonal cell is passed over.
            if (blockedOrMissing(GetDropToReverseSQR(d)) && blockedOrMissing(GetDropToRightSQR(d)) &&
                blockedOrMissing(GetDropToLeftSQR(d))) {
                for (SQR_DIR s : {GetDropToBottomRightSQR(d), GetDropToBottomLeftSQR(d)})
                    if (Board* n = (*bd)[s]; n && Blocked(n)) m_TargetBoard_Two.push_back(n);
            }
        }
    }
    for (auto it = cells.rbegin(); it != cells.rend(); ++it) {
        Board* bd = *it;
        const BoardWeightData w = GatBoardWeightData(bd);
        if (const RingPanel* ring = bd->GetPanel<RingPanel>()) {
            Board* up = bd->Drop();
            Board* up2 = up && up->IsNowItemDrop() ? up->Drop() : nullptr;
            // The piece two steps up the fall chain has the ring's colour, so the cell between it
            // and the ring becomes a target. Both upper cells must be free to drop, or the
            // matching piece could not follow.
            if (up2 && up2->IsNowItemDrop() && up2->m_Item && ring->m_Color == up2->m_Item->m_Color)
                m_TargetBoard_Two.push_back(up);
        }
        m_BoardWeightDatas[static_cast<size_t>(bd->X)][static_cast<size_t>(bd->Y)] = w;
    }
}

BoardWeightData AutoPlayManager::GatBoardWeightData(Board* bd) {
    BoardWeightData w;
    w.MissionWeight = GetBoardMissionWeight(bd, false);
    w.AroundMissionWeight = 0;  // the around weight of a cell on its own is never asked for
    w.BurstCount = GetBoardBrustCount(bd);
    w.AroundBurstCount = 0;
    // Listed after both scores are read, as the scores give nothing for a listed cell.
    if (!InList(m_CheckBrustBoards, bd)) m_CheckBrustBoards.push_back(bd);
    MatchManager* mm = MatchManager::Instance();
    const int movesLeft = mm && mm->m_CSD ? mm->m_CSD->limit_Move : 0;
    // A plain piece, the most common by far, is neither a time bomb nor a jelly monster.
    Item* piece = bd->m_Item.Get();
    if (!piece || piece->IsPlainPiece()) return w;
    if (const auto* bomb = dynamic_cast<const TimeBombItem*>(piece))
        w.Priority = bomb->m_Value <= TimeBombLimit && movesLeft < bomb->m_Value ? 1 : 0;
    if (auto* jelly = dynamic_cast<JellyMon*>(piece)) {
        // Remembers a jelly monster whether it is full or not, and a later one in the walk
        // replaces an earlier one; FullJellyMon tests the fullness when it is needed.
        m_FullJellyMon = jelly;
        w.isJellyMonfull = jelly->m_IsFull();
    }
    return w;
}

bool AutoPlayManager::itemTypeIncludedMission() const {
    // Tells whether something the jewel tree gives would serve an open goal. Goals with count 0
    // are passed over, and a missing stage or goal list answers false.
    MatchManager* mm = MatchManager::Instance();
    if (!m_MissionInfos || !mm || !mm->m_CSD) return false;
    const Stage& s = *mm->m_CSD;
    for (const MissionInfo& goal : *m_MissionInfos) {
        if (goal.count == 0) continue;
        for (size_t i = 0; i < s.JewelTreeItem.size(); ++i) {
            const MissionKind k = goal.kind;
            switch (s.JewelTreeItem[i]) {
                case ItemType::Normal:
                    // Colours are matched to goal kinds by number, so the first values of
                    // MissionKind must stay in step with ColorType. The colour list may be shorter
                    // than the item list; an item without a colour entry matches nothing.
                    if (i < s.JewelTreeItemColor.size() && static_cast<int>(k) == static_cast<int>(s.JewelTreeItemColor[i]))
                        return true;
                    break;
                case ItemType::Line_X:
                case ItemType::Line_Y:
                    if (k == MissionKind::Line || k == MissionKind::Line_Line) return true;
                    break;
                case ItemType::Line_C:
                    if (k == MissionKind::Cross || k == MissionKind::Cross_Cross) return true;
                    break;
                case ItemType::Bomb:
                    if (k == MissionKind::Bomb || k == MissionKind::Bomb_Bomb) return true;
                    break;
                case ItemType::Rainbow:
                    if (k == MissionKind::Rainbow || k == MissionKind::Rainbow_Rainbow) return true;
                    break;
                case ItemType::Donut:
                    if (k == MissionKind::Donut) return true;
                    break;
                case ItemType::Spiral:
                    if (k == MissionKind::Spiral) return true;
                    break;
                case ItemType::TimeBomb:
                    if (k == MissionKind::TimeBomb) return true;
                    break;
                case ItemType::Key:
                    if (k == MissionKind::Bottle) return true;
                    break;
                default: break;
            }
        }
    }
    return false;
}

int AutoPlayManager::itemTypeIncludedGoodItem() const {
    MatchManager* mm = MatchManager::Instance();
    if (!mm || !mm->m_CSD) return 0;
    float sum = 0.f;
    for (ItemType t : mm->m_CSD->JewelTreeItem) {
        if (t == ItemType::Line_X || t == ItemType::Line_Y || t == ItemType::Line_C || t == ItemType::Bomb) sum += 0.5f;
        if (t == ItemType::Rainbow) sum += 1.f;
    }
    // Halves are dropped after the sum, not per item: a single line gives 0.5 and so 0, two give
    // 1, three give 1.5 and so 1.
    return static_cast<int>(sum);
}

// ---- food searches ---------------------------------------------------------------------------------------------

bool AutoPlayManager::ConDropFood(Board* bd) {
    if (!bd) return false;
    // Walks backwards from the exit, against the fall, until it meets food or a cell that creates
    // food. The step limit ends a looped chain that does not pass through the exit again.
    Board* c = bd->RealDrop();
    for (int steps = 0; c && steps < MaxWalkSteps; ++steps) {
        if (IsFood(c->m_Item.Get()) || c->m_IsCreatorFood) return true;
        Board* up = c->RealDrop();
        // Two cells that name each other as their source would send the walk back and forth, so it
        // gives up here.
        if (up && up->RealDrop() == c) return false;
        // A belt can carry food in from the side, so it is searched too, once per belt cell. If it
        // brings nothing, the walk goes on up the chain.
        if (c->m_IsConveyerBeltBoard && !InList(checkConveyer, c) && ConDropFoodofConveryBeltPanel(c)) return true;
        c = c->RealDrop();
        if (!c || c == bd || c->IsPanelFixed() || !c->m_DefaultPanel) return false;
    }
    return false;
}

bool AutoPlayManager::ConDropFoodofConveryBeltPanel(Board* start) {
    if (!start) return false;
    // This search and ConDropFood call each other. Each belt cell is listed before the other
    // search starts, so a chain leading back to it does not enter the belt there again.
    checkConveyer.push_back(start);
    const std::vector<Board*>& cells = Cells();
    Board* cur = start;
    for (int steps = 0; steps < MaxWalkSteps; ++steps) {
        const ConveyerBeltPanel* belt = cur->GetConveyerBeltPanel();
        if (!belt) return false;
        const ConveyerBeltInfo& info = belt->m_ConveyerBeltInfo;
        Board* target = nullptr;
        // The end of a belt continues at the cell whose index it stores, taken from Cells(); an
        // index outside the list gives no target and ends the search. Other belt cells lead to the
        // neighbour in their exit direction.
        if (info.Type == ConveyerBeltType::End) {
            const int i = info.WaropIndex;
            target = i >= 0 && i < static_cast<int>(cells.size()) ? cells[static_cast<size_t>(i)] : nullptr;
        } else {
            target = (*cur)[Conveyer_DIRToDrop_DIR(info.Dir_Out)];
        }
        if (!target) return false;
        if (IsFood(target->m_Item.Get())) return true;
        if (!target->m_IsConveyerBeltBoard) return false;
        cur = target;
        checkConveyer.push_back(cur);
        // Food may also fall onto the belt partway, so the chain above each belt cell is searched
        // before moving on.
        if (ConDropFood(cur)) return true;
        // Tested after the cell's own chain was searched, so on a closed belt the start cell is
        // covered before the round ends.
        if (cur == start) return false;
    }
    return false;
}

bool AutoPlayManager::IsLineItem(const Item* item) {
    // Covers the two straight lines but not the cross; a null item gives false.
    return item && (item->m_ItemType == ItemType::Line_X || item->m_ItemType == ItemType::Line_Y);
}
