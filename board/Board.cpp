/*
 * Runs one cell of the match grid: its piece, its stack of layers, the cells around it and where
 * its pieces come from. Init clears the cell and reads its drop directions from the stage. After
 * that GenPanel and GenSpecialPanel add layers and set the role flags, and GenItem fills in the
 * piece. The state queries combine the flags of the piece with those of the layers, and the
 * colour-run searches at the end build on these queries. Lists such as the warps, exits and belts,
 * and the warp count, are shared by the cells, so they are emptied separately from a single cell's
 * own layers.
 */
#include "board/Board.h"

#include <algorithm>

#include "board/StageTester.h"
#include "board/items/Item.h"
#include "board/items/ItemManager.h"
#include "board/panels/BottleCagePanel.h"
#include "board/panels/ConveyerBeltPanel.h"
#include "board/panels/FoodArvPanel.h"
#include "board/panels/Panel.h"
#include "board/panels/PanelManager.h"
#include "board/panels/RingPanel.h"
#include "board/panels/StelePanel.h"
#include "core/data/MatchDefine.h"
#include "core/data/MysteryData.h"
#include "core/data/Stage.h"
#include "core/pool/ObjectPool.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/random/Random.h"
#include "platform/tween/TransformTweens.h"

namespace {
// Distance between the centres of two neighbouring cells; Init multiplies it by the coordinates to
// place a cell.
constexpr float Pitch = MatchDefine::BoardWidth;
// From a cell's centre to the middle of its edge, where exits and warps are drawn.
constexpr float HalfPitch = MatchDefine::BoardWidth * 0.5f;
// How long a falling new piece takes to grow from 0.3 to full size.
constexpr float CreateScaleTime = 0.13f;

// Null means there is no such cell, or no driver yet; the searches below rely on this to stop at
// the border.
Board* CellAt(int x, int y) {
    MatchManager* mm = MatchManager::Instance();
    return mm ? mm->GetBoard(x, y) : nullptr;
}

// A flag of the cell's piece, the piece looked up once; false without a piece.
// (The flag is a template argument, so that each query compiles to one handle check and one load.)
template <bool Item::*Flag>
inline bool PieceFlag(const platform::Ref<Item>& piece) {
    const Item* p = piece.Get();
    return p && p->*Flag;
}

// Every live layer of the list passes the test (templates, so that the tests inline: the state queries run for
// every cell many times a frame).
template <class Test>
bool AllLayers(const std::vector<platform::Ref<Panel>>& layers, Test test) {
    // Layers that are gone are skipped, and a cell without layers passes every such test.
    for (const auto& p : layers)
        if (const Panel* panel = p.Get(); panel && !test(*panel)) return false;
    return true;
}

// The counterpart of AllLayers: one live layer is enough, so a cell without layers answers false.
template <class Test>
bool SomeLayer(const std::vector<platform::Ref<Panel>>& layers, Test test) {
    for (const auto& p : layers)
        if (const Panel* panel = p.Get(); panel && test(*panel)) return true;
    return false;
}

// Without a pool the object is left as it is.
void ReturnToPool(platform::GameObject* object) {
    if (!object) return;
    if (ObjectPool* pool = ObjectPool::Instance) pool->Restore(object);
}
}  // namespace

// ---- drop directions -------------------------------------------------------------------------------------------

void Board::SetDrop_Dir(DROP_DIR dir) {
    // Only a direction the stage allows here can be selected; for another one the current
    // selection stays.
    auto it = std::find(PossibleDrop_Dirs.begin(), PossibleDrop_Dirs.end(), dir);
    if (it != PossibleDrop_Dirs.end()) SeleteDropIndex = static_cast<int>(it - PossibleDrop_Dirs.begin());
}

// ---- neighbours -------------------------------------------------------------------------------------------------

namespace {
// Offsets of the SQR_DIR sides; NONE stays on the cell itself and is never looked up.
constexpr int SideDx[] = {0, 0, 0, -1, 1, 1, -1, -1, 1};
// Rows count downwards, so -1 is the row above: entry 5, (1, -1), is the cell up and to the right.
// Both tables are indexed by the enum's value and must keep its order.
constexpr int SideDy[] = {0, -1, 1, 0, 0, -1, -1, 1, 1};
}  // namespace

// Uses the cell's present coordinates and not the kept table, so it also works while a stage is
// still being built. The side is used as an index without a range check.
Board* Board::NearFromDriver(SQR_DIR dir) const {
    const auto d = static_cast<size_t>(dir);
    return CellAt(X + SideDx[d], Y + SideDy[d]);
}

// The cells of a stage stay in place while it is played, so the move search and the gravity pass read their
// neighbours from a table instead of asking the driver each time.
void Board::KeepNeighbours() {
    // Slot 0 belongs to NONE, so the real sides start at 1.
    m_Near[0] = nullptr;
    // Takes a snapshot: the whole grid must exist by now, because a neighbour created later would
    // stay null in the table.
    for (size_t d = 1; d < std::size(m_Near); ++d) m_Near[d] = CellAt(X + SideDx[d], Y + SideDy[d]);
    // Init clears this flag again, since new coordinates make the table stale.
    m_NearKept = true;
}

// The direction points to where pieces come from, not where they go. Values that are no real
// direction, such as List, give null.
Board* Board::operator[](DROP_DIR dir) const {
    switch (dir) {
        case DROP_DIR::U: return Top();
        case DROP_DIR::D: return Bottom();
        case DROP_DIR::L: return Left();
        case DROP_DIR::R: return Right();
        default: return nullptr;
    }
}

// Keeps one entry for each possible direction, in their order, including null where no cell lies
// that way.
std::vector<Board*> Board::Drops() const {
    std::vector<Board*> out;
    out.reserve(PossibleDrop_Dirs.size());
    for (DROP_DIR d : PossibleDrop_Dirs) out.push_back((*this)[d]);
    return out;
}

// The cell that feeds this one in the direction selected at the moment.
Board* Board::Drop() const { return (*this)[Drop_Dir()]; }

// A warp exit is fed by its partner's cell instead of its neighbour; this is null if Init or
// GenSpecialPanel left it without a partner.
Board* Board::RealDrop() const { return m_IsWarpOutBoard ? m_WarpInBoard : Drop(); }

Board* Board::DropLeft() const { return DropSide(true); }

Board* Board::DropRight() const { return DropSide(false); }

// Sides are taken as when facing the source from this cell. With the source below (D), the left
// hand points to the right of the screen, so left gives d->Right(). These are the cells a diagonal
// fall can come from.
Board* Board::DropSide(bool left) const {
    Board* d = Drop();
    if (!d) return nullptr;
    // Seen along the flow, the source's left and right neighbours.
    switch (Drop_Dir()) {
        case DROP_DIR::U: return left ? d->Left() : d->Right();
        case DROP_DIR::D: return left ? d->Right() : d->Left();
        case DROP_DIR::L: return left ? d->Bottom() : d->Top();
        case DROP_DIR::R: return left ? d->Top() : d->Bottom();
        default: return nullptr;
    }
}

// The reverse of Drop: the neighbours that this cell feeds. A fixed cell feeds none, and fixed
// neighbours are left out.
std::vector<Board*> Board::DropReference() const {
    std::vector<Board*> out;
    if (IsPanelFixed()) return out;
    for (int i = 0; i < 4; ++i) {
        Board* n = (*this)[i];
        if (!n || n->IsPanelFixed()) continue;
        // A cell with several sources counts if one of its possible directions leads here, even
        // when another one is selected now.
        if (n->PossibleDrop_Dirs.size() > 1) {
            for (Board* d : n->Drops())
                if (d == this) out.push_back(n);
        } else if (n->Drop() == this) {
            out.push_back(n);
        }
    }
    return out;
}

// Like DropReference, but fixed layers do not matter on either side; the neighbours left out are
// those marked as empty creators.
std::vector<Board*> Board::GravityReference() const {
    std::vector<Board*> out;
    for (int i = 0; i < 4; ++i) {
        Board* n = (*this)[i];
        if (!n || n->m_IsCreatorEmpty) continue;
        if (n->PossibleDrop_Dirs.size() > 1) {
            for (Board* d : n->Drops())
                if (d == this) out.push_back(n);
        } else if (n->Drop() == this) {
            out.push_back(n);
        }
    }
    return out;
}

// ---- areas ------------------------------------------------------------------------------------------------------

std::vector<Board*> Board::GetBoardDir(SQR_DIR dir, int rimit) const {
    // The result starts with this cell and the limit counts it: a limit of 3 gives this cell and
    // two more. A limit of 0 or less runs until there is no next cell.
    std::vector<Board*> out;
    // Looked up through the driver because a const method has no non-const pointer to itself to
    // put in the list.
    Board* b = CellAt(X, Y);
    while (b) {
        out.push_back(b);
        if (rimit > 0 && static_cast<int>(out.size()) >= rimit) break;
        b = (*b)[dir];
    }
    return out;
}

namespace {
// Both corners are included and cells come row by row. Coordinates without a cell are skipped, so
// near the border the result is shorter.
std::vector<Board*> Square(int x0, int y0, int x1, int y1, bool onlyboundary) {
    std::vector<Board*> out;
    for (int y = y0; y <= y1; ++y) {
        for (int x = x0; x <= x1; ++x) {
            // Skips what lies strictly inside: from (0,0) to (2,2) that is only (1,1), which
            // leaves 8 of the 9 cells.
            if (onlyboundary && x != x0 && x != x1 && y != y0 && y != y1) continue;
            if (Board* b = CellAt(x, y)) out.push_back(b);
        }
    }
    return out;
}
}  // namespace

// Range 1 covers 3x3 cells, and range 0 is this cell alone. Unless onlyboundary is set with a
// range above 0, this cell is part of the result.
std::vector<Board*> Board::GetBoardAround(int range, bool onlyboundary) const {
    return Square(X - range, Y - range, X + range, Y + range, onlyboundary);
}

// Surrounds the 2x2 block whose top left cell is this one: range 0 gives these 4 cells, range 1
// gives 4x4 = 16, or the 12 outer ones with onlyboundary.
std::vector<Board*> Board::GetBoardAround2X2(int range, bool onlyboundary) const {
    return Square(X - range, Y - range, X + range + 1, Y + range + 1, onlyboundary);
}

// ---- state queries ----------------------------------------------------------------------------------------------


bool Board::IsItemExist() const {
    // A piece whose object is switched off counts as absent, although the flag queries below still
    // read it.
    const Item* item = m_Item.Get();
    return item && item->gameObject()->activeSelf();
}
// A piece without a colour (collectibles, rainbows, bonus pieces) takes part in no colour line: three of them side by
// side would otherwise pass for a match in the move search, the swap and the matching pass.
bool Board::IsItemMatch() const { return PieceFlag<&Item::Match>(m_Item); }
bool Board::IsItemSwitch() const { return PieceFlag<&Item::Switch>(m_Item); }
bool Board::IsItemDrop() const { return PieceFlag<&Item::Drop>(m_Item); }
bool Board::IsItemBrust() const { return PieceFlag<&Item::m_Brust>(m_Item); }
bool Board::IsItemArountBrust() const { return PieceFlag<&Item::ArountBrust>(m_Item); }
bool Board::IsItemHaveNextItem() const { return PieceFlag<&Item::HaveNextItem>(m_Item); }

bool Board::IsPanelItemExist() const {
    return AllLayers(m_ListPanel, [](const Panel& p) { return p.ItemExist; });
}
bool Board::IsPanelItemDrop() const {
    return AllLayers(m_ListPanel, [](const Panel& p) { return p.ItemDrop; });
}
bool Board::IsPanelItemMatch() const {
    return AllLayers(m_ListPanel, [](const Panel& p) { return p.ItemMatch; });
}
bool Board::IsPanelItemSwitch() const {
    return AllLayers(m_ListPanel, [](const Panel& p) { return p.ItemSwitch; });
}
bool Board::IsPanelItemBrust() const {
    return AllLayers(m_ListPanel, [](const Panel& p) { return p.ItemBrust; });
}
bool Board::IsPanelAllBrust() const {
    return AllLayers(m_ListPanel, [](const Panel& p) { return p.PanelBrust; });
}
bool Board::IsPanelDestory() const {
    return AllLayers(m_ListPanel, [](const Panel& p) { return p.PanelDestroy; });
}
bool Board::IsPanelArountBrust() const {
    return SomeLayer(m_ListPanel, [](const Panel& p) { return p.ArountBrust; });
}
bool Board::IsPanelTogetherMission() const {
    return SomeLayer(m_ListPanel, [](const Panel& p) { return p.TogetherMission; });
}
bool Board::IsPanelCage() const {
    // A cage holds a piece but does not let it fall.
    return SomeLayer(m_ListPanel, [](const Panel& p) { return p.ItemExist && !p.ItemDrop; });
}
bool Board::IsPanelFixed() const {
    // A fixed layer leaves no room for a piece and cannot be destroyed, so the cell stays closed.
    return SomeLayer(m_ListPanel, [](const Panel& p) { return !p.ItemExist && !p.PanelDestroy; });
}
bool Board::IsPanelNeverMission() const {
    return SomeLayer(m_ListPanel, [](const Panel& p) { return !p.TogetherMission && !p.PanelDestroy; });
}

// Only the layer added last decides, as bursts work from the top down. If that layer is gone, the
// answer is false even when others lie below it.
bool Board::IsPanelBrustDestroy() const {
    if (m_ListPanel.empty()) return false;
    const Panel* top = m_ListPanel.back().Get();
    return top && top->PanelBrust && top->PanelDestroy;
}

bool Board::IsNowPanelBrust() const {
    if (m_ListPanel.empty()) return false;
    const Panel* top = m_ListPanel.back().Get();
    return top && top->PanelBrust;
}

// Ready to receive a piece: none is here and the layers leave room for one. A cell without layers
// qualifies too.
bool Board::IsNowItemEmpty() const { return !IsItemExist() && IsPanelItemExist(); }
bool Board::IsNowItemMatch() const { return IsItemMatch() && IsPanelItemMatch(); }
bool Board::IsNowItemSwitch() const { return IsItemSwitch() && IsPanelItemSwitch(); }
// Does not ask whether the layers allow a match here, only whether the piece has a colour match
// and can be swapped.
bool Board::IsNowMatchSwitch() const { return IsItemMatch() && IsNowItemSwitch(); }
// The bursting flag keeps a second burst from starting on a piece that is already bursting.
bool Board::IsNowItemBrust() const { return IsItemExist() && IsPanelItemBrust() && IsItemBrust() && !m_ItemBrusting; }
bool Board::IsNowPanelBrustDestroy() const { return IsPanelBrustDestroy() && !m_PanelBrusting; }
bool Board::IsNowBoardBrust() const { return IsNowItemBrust() || (IsPanelBrustDestroy() && !m_PanelBrusting); }

// m_WarpCount is the number of warp entrances built. A piece whose pass count has reached it stays
// at the entrance, so with 2 entrances a count of 2 stops it. This bounds how often a piece can go
// round through warps that feed each other.
bool Board::WarpBlocked() const { return m_IsWarpInBoard && m_Item && m_Item->m_WarpPassCount >= m_WarpCount; }

// Unlike IsCondItemDrop, this needs a piece and refuses one that is bursting or already falling.
bool Board::IsNowItemDrop() const {
    return !m_ItemBrusting && !m_DropAnim && IsItemDrop() && IsPanelItemDrop() && !WarpBlocked();
}

// Whether the cell is open to falling in principle: an empty cell answers true, and bursts or
// falls in progress are not considered.
bool Board::IsCondItemDrop() const {
    // One walk over the layers: every live layer must both hold and let fall a piece.
    for (const auto& p : m_ListPanel)
        if (const Panel* panel = p.Get(); panel && (!panel->ItemExist || !panel->ItemDrop)) return false;
    const Item* item = m_Item.Get();
    if (!item || !item->gameObject()->activeSelf()) return true;
    // The same limit as WarpBlocked, tested on the piece already at hand.
    return item->Drop && !(m_IsWarpInBoard && item->m_WarpPassCount >= m_WarpCount);
}

// ---- set-up -----------------------------------------------------------------------------------------------------

void Board::Start() {
    MatchMgr = MatchManager::Instance();
    ItemMgr = ItemManager::Instance;
}

void Board::OnDisable() { m_PanelBrusting_Ctn = 0; }

// Also serves a cell that is used again: whatever an earlier stage left is cleared before layers
// and pieces are added, so it must run ahead of GenPanel, GenSpecialPanel and GenItem.
void Board::Init(int x, int y, Stage* stage) {
    m_CSD = stage;
    X = x;
    Y = y;
    m_NearKept = false;

    PossibleDrop_Dirs.clear();
    const size_t index = static_cast<size_t>(Index());
    // Without a stage, or with no record for this index, the cell has no drop direction.
    if (stage && index < stage->DropDirs.size()) PossibleDrop_Dirs = stage->DropDirs[index];
    SeleteDropIndex = 0;
    isListDrop = false;
    // List is a marker among the directions, not a direction itself. {U, List, L} becomes {U, L}
    // with isListDrop set; left in, it would make Drops return a null entry.
    auto marker = std::remove(PossibleDrop_Dirs.begin(), PossibleDrop_Dirs.end(), DROP_DIR::List);
    if (marker != PossibleDrop_Dirs.end()) {
        PossibleDrop_Dirs.erase(marker, PossibleDrop_Dirs.end());
        isListDrop = true;
    }

    // Y is negated because rows count downwards while the world's y axis points up: cell (2, 3)
    // sits at (2 * Pitch, -3 * Pitch).
    transform()->SetLocalPosition({Pitch * X, -Pitch * Y, 0});

    m_ItemBrusting = false;
    m_PanelBrusting = false;
    m_PanelBrusting_Ctn = 0;
    m_DropAnim = false;
    // Burst pipeline: the routines stop below, so nothing they were waiting for stays pending.
    m_ItemScoreDelay = m_PanelScoreDelay = ScoreShowing = false;
    m_BrustScore = 0;
    m_NextItemType = ItemType::None;

    ItemDestroy();
    PanelDestroy();

    // The functions that add layers only ever set these flags, so without this reset a reused cell
    // would keep the roles of its former stage.
    m_IsCreatorEmpty = m_IsCreatorFood = m_IsCreatorSprial = m_IsCreatorTimeBomb = false;
    m_IsCreatorFoodSprial = m_IsCreatorFoodTimeBomb = m_IsCreatorSprialTimeBomb = false;
    m_IsCreatorKey = m_IsCreatorKeyFood = m_IsCreatorKeyTimeBomb = false;
    m_IsWarpInBoard = m_IsWarpOutBoard = false;
    m_WarpOutBoard = m_WarpInBoard = nullptr;
    m_IsConveyerBeltBoard = m_IsCakeBoard = m_IsJamBoard = m_IsRingBoard = false;

    StopAllCoroutines();

    // Each Init picks the preferred diagonal side at random with equal chances, which costs one
    // random draw per cell.
    Side_Dir = platform::Random::RangeInclusive(0, 1) == 0 ? SQR_DIR::TOPLEFT : SQR_DIR::TOPRIGHT;
}

// Type 30 lies at 0.3, type 0 at -0.5 and type -20 at -0.7. Depth grows with the type's value, and
// the range between -0.5 and 0 stays free between the two groups.
float Board::LayerDepth(PanelType type) {
    const float t = static_cast<float>(static_cast<int>(type));
    return t > 0 ? t / 100.0f : t / 100.0f - 0.5f;
}

// Creates and initialises a layer but records it nowhere; the caller decides which list owns it.
// Null means that nothing was created.
Panel* Board::PlaceLayer(PanelType type, int def, int val, const std::string& addInfo, platform::Vector3 localPos) {
    PanelManager* pm = PanelManager::Instance;
    Panel* panel = pm ? pm->CreatePanel(type, this) : nullptr;
    if (!panel) return nullptr;
    // Set before Init, so that the layer is initialised at its final place.
    panel->transform()->SetLocalPosition(localPos);
    panel->Init(this, type, def, val, addInfo);
    return panel;
}

// The floor is held apart from m_ListPanel, so the state queries and GetPanel do not see it.
void Board::DefaultPanel(PanelType type, int def, int val, const std::string& addInfo) {
    if (Panel* panel = PlaceLayer(type, def, val, addInfo, {0, 0, LayerDepth(type)})) m_DefaultPanel = panel;
}

void Board::GenPanel(PanelType type, int def, int val, const std::string& addInfo) {
    // Shared multi-cell layers are linked to the layer of their anchor cell, not created again.
    if (type == PanelType::JewelTree_B || type == PanelType::JewelTree_C || type == PanelType::JewelTree_D) {
        // The tree covers 2x2 cells with part A at the top left: B finds it to its left, C above,
        // D diagonally. A must be built first, which index order ensures; without it the cell gets
        // no layer.
        Board* anchor = type == PanelType::JewelTree_B ? Left() : type == PanelType::JewelTree_C ? Top() : TopLeft();
        if (Panel* tree = anchor ? anchor->GetPanel(PanelType::JewelTree_A) : nullptr) m_ListPanel.emplace_back(tree);
        return;
    }
    // For this type val is the index of the origin cell, and only the cell with that index creates
    // the layer. In a grid 9 wide, val 20 would be column 2, row 2.
    if (type == PanelType::Stele && val != Index()) {
        Board* origin = val >= 0 && val < MatchDefine::CellCount ? CellAt(val % MatchDefine::MaxX, val / MatchDefine::MaxX)
                                                                   : nullptr;
        if (Panel* stele = origin ? origin->GetPanel(PanelType::Stele) : nullptr) m_ListPanel.emplace_back(stele);
        return;
    }

    Panel* panel = PlaceLayer(type, def, val, addInfo, {0, 0, LayerDepth(type)});
    if (!panel) return;
    // Added at the end, which makes it the top layer for IsPanelBrustDestroy and IsNowPanelBrust.
    m_ListPanel.emplace_back(panel);

    switch (type) {
        case PanelType::Cake_A:
        case PanelType::Cake_B:
        case PanelType::Cake_C:
        case PanelType::Cake_D: m_IsCakeBoard = true; break;
        case PanelType::MagicColor: m_ListMagicColorBoard.push_back(this); break;
        case PanelType::Ring:
            m_IsRingBoard = true;
            if (auto* ring = dynamic_cast<RingPanel*>(panel)) m_ListRingPanel.emplace_back(ring);
            break;
        case PanelType::Jam: m_IsJamBoard = true; break;
        case PanelType::Stele:
            // Only the origin cell gets this far; the other cells returned above with a link to
            // its layer.
            if (auto* stele = dynamic_cast<StelePanel*>(panel)) stele->SetSteleBoards(def);
            break;
        case PanelType::Creator_Empty: m_IsCreatorEmpty = true; break;
        case PanelType::Creator_Food: m_IsCreatorFood = true; break;
        case PanelType::Creator_Sprial: m_IsCreatorSprial = true; break;
        case PanelType::Creator_TimeBomb: m_IsCreatorTimeBomb = true; break;
        case PanelType::Creator_Food_Sprial: m_IsCreatorFoodSprial = true; break;
        case PanelType::Creator_Food_TimeBomb: m_IsCreatorFoodTimeBomb = true; break;
        case PanelType::Creator_Sprial_TimeBomb: m_IsCreatorSprialTimeBomb = true; break;
        case PanelType::Creator_Key: m_IsCreatorKey = true; break;
        case PanelType::Creator_Key_Food: m_IsCreatorKeyFood = true; break;
        case PanelType::Creator_Key_TimeBomb: m_IsCreatorKeyTimeBomb = true; break;
        case PanelType::Bottle_Cage:
            if (auto* cage = dynamic_cast<BottleCagePanel*>(panel)) m_ListBottlePanel.emplace_back(cage);
            break;
        default: break;
    }
}

namespace {
// The first cell (index order, each layer list in order) whose record holds a layer of `type` with value `val`.
Board* FindPartner(const Stage* stage, PanelType type, int val) {
    // Searches the stage's record and not the live layers, so a partner is found even if its layer
    // is not built yet. If several share the value, the first one wins.
    if (!stage) return nullptr;
    for (int i = 0; i < MatchDefine::CellCount; ++i) {
        for (const PanelData& pd : stage->panels[static_cast<size_t>(i)].listinfo) {
            if (pd.paneltype == type && pd.value == val) return CellAt(i % MatchDefine::MaxX, i / MatchDefine::MaxX);
        }
    }
    return nullptr;
}
}  // namespace

// These layers stay out of m_ListPanel: they do not influence the state queries, and PanelDestroy
// does not return them. They go to the shared lists that SpecialPanelDestory empties.
void Board::GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo) {
    switch (type) {
        case PanelType::ConveyerBelt: {
            Panel* panel = PlaceLayer(type, def, val, addInfo, {0, 0, 0.23f});
            if (!panel) return;
            if (auto* belt = dynamic_cast<ConveyerBeltPanel*>(panel)) m_ListConveyerBeltPanel.emplace_back(belt);
            m_IsConveyerBeltBoard = true;
            return;
        }
        case PanelType::JellyBearStart: {
            Panel* panel = PlaceLayer(type, def, val, addInfo, {0, -0.3f, -0.83f});
            if (panel) m_ListBearStartPanel.emplace_back(panel);
            return;
        }
        case PanelType::FoodArrive: {
            Panel* panel = PlaceLayer(type, def, val, addInfo, GetDropPanelPostion(type));
            if (!panel) return;
            auto* exit = dynamic_cast<FoodArvPanel*>(panel);
            if (exit) {
                m_ListFoodArvPanel.emplace_back(exit);
                m_FoodArrive = exit;
            }
            SetDropRotation(panel->transform());
            return;
        }
        case PanelType::Warp_Out: {
            platform::Vector3 p = GetDropPanelPostion(type);
            // GetDropPanelPostion gives the edge where pieces leave. A warp exit belongs on the
            // edge where they arrive, so x and y are mirrored while the depth stays.
            p.x = -p.x;
            p.y = -p.y;
            Panel* panel = PlaceLayer(type, def, val, addInfo, p);
            if (!panel) return;
            m_ListWarpPanel.emplace_back(panel);
            SetDropRotation(panel->transform());
            m_IsWarpOutBoard = true;
            m_WarpInBoard = FindPartner(m_CSD, PanelType::Warp_In, val);
            return;
        }
        case PanelType::Warp_In: {
            Panel* panel = PlaceLayer(type, def, val, addInfo, GetDropPanelPostion(type));
            if (!panel) return;
            m_ListWarpPanel.emplace_back(panel);
            SetDropRotation(panel->transform());
            m_IsWarpInBoard = true;
            m_WarpOutBoard = FindPartner(m_CSD, PanelType::Warp_Out, val);
            // Raises the number of passes that WarpBlocked allows; done only once the layer really
            // exists.
            ++m_WarpCount;
            return;
        }
        default: platform::Log::Error("특수한 패널 추가 .."); return;
    }
}

void Board::ItemDestroy() {
    if (Item* item = m_Item.Get()) item->Destroy();
    m_Item.Reset();
    // The fall ended with its piece; if this stayed set, IsNowItemDrop would refuse the next piece
    // and CheckColorMatch would pass it over.
    m_DropAnim = false;
}

// Returns the floor and the ordinary layers to the pool. Of the special layers only the handle to
// the exit is dropped; the exit itself stays in its shared list.
void Board::PanelDestroy() {
    if (Panel* floor = m_DefaultPanel.Get()) ReturnToPool(floor->gameObject());
    m_DefaultPanel.Reset();
    for (const auto& p : m_ListPanel)
        if (Panel* panel = p.Get()) ReturnToPool(panel->gameObject());
    m_ListPanel.clear();
    m_FoodArrive.Reset();
}

// Only forgets the entries. The ring and bottle layers also sit in their cells' m_ListPanel, from
// where PanelDestroy returns them.
void Board::AddMgrVarClear() {
    m_ListMagicColorBoard.clear();
    m_ListBottlePanel.clear();
    m_ListRingPanel.clear();
}

void Board::SpecialPanelDestory() {
    // Must go together with the warps, or the pass limit would grow from stage to stage.
    m_WarpCount = 0;
    for (const auto& p : m_ListWarpPanel)
        if (Panel* panel = p.Get()) ReturnToPool(panel->gameObject());
    for (const auto& p : m_ListFoodArvPanel)
        if (Panel* panel = p.Get()) ReturnToPool(panel->gameObject());
    for (const auto& p : m_ListBearStartPanel)
        if (Panel* panel = p.Get()) ReturnToPool(panel->gameObject());
    for (const auto& p : m_ListConveyerBeltPanel)
        if (Panel* panel = p.Get()) ReturnToPool(panel->gameObject());
    m_ListWarpPanel.clear();
    m_ListFoodArvPanel.clear();
    m_ListBearStartPanel.clear();
    m_ListConveyerBeltPanel.clear();
}

// Unlike SpecialPanelDestory, this drops the handles without returning the objects to the pool.
void Board::ResetStatics() {
    AddMgrVarClear();
    m_WarpCount = 0;
    m_ListWarpPanel.clear();
    m_ListFoodArvPanel.clear();
    m_ListBearStartPanel.clear();
    m_ListConveyerBeltPanel.clear();
    isTutorialSeed = false;
    List_Seed.clear();
}

// ---- pieces -----------------------------------------------------------------------------------------------------

void Board::PlaceItem(Item* item, bool falling) {
    // A falling piece starts small, one cell towards its source. In the tester's instant mode it
    // goes straight to its cell, so no tween or m_CreateAnim flag is left waiting.
    platform::Transform* t = item->transform();
    if (falling && !StageTester::Instant()) {
        t->SetPosition(GetBoardPos() + GetDropVector() * Pitch);
        item->m_CreateAnim = true;
        t->SetLocalScale({0.3f, 0.3f, 0.3f});
        // The tween may outlast the piece or the cell, so the callback holds handles and checks
        // them instead of using raw pointers.
        platform::Ref<Item> created(item);
        platform::Ref<Board> self(this);
        platform::TransformTweens::Scale(t, 1.0f, CreateScaleTime).OnComplete([created, self] {
            if (Item* c = created.Get()) c->m_CreateAnim = false;
            // The cell may hold another piece by the time the tween ends, so that one's flag is
            // cleared as well.
            if (Board* b = self.Get())
                if (Item* current = b->m_Item.Get()) current->m_CreateAnim = false;
        });
    } else {
        t->SetPosition(GetBoardPos());
    }
}

// Replaces the cell's piece. Type None returns before the old piece is touched, but if creation
// fails later the old piece is already gone and the cell stays empty.
Item* Board::GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy) {
    if (type == ItemType::None) return nullptr;
    if (Item* old = m_Item.Get()) {
        // A replaced piece still counts for the mission, except a JellyBear that turns into a
        // Normal piece.
        if (!(type == ItemType::Normal && old->m_ItemType == ItemType::JellyBear)) old->MissionApply();
        ItemDestroy();
    }
    if (!ItemMgr) ItemMgr = ItemManager::Instance;
    Item* item = ItemMgr ? ItemMgr->CreateItem(type) : nullptr;
    if (!item) return nullptr;
    // Stored ahead of Init, so the cell already holds the piece while it is set up.
    m_Item = item;
    item->Init(this, type, color, val, copy);
    PlaceItem(item, falling);
    if (score) {
        if (MatchManager* mm = MatchManager::Instance()) mm->ScoreTextShow(item->CreateScore, this, color);
    }
    return item;
}

// Makes a piece at this cell's position without putting it into m_Item. The cell's own piece
// stays, and the caller must keep track of the new one.
Item* Board::CreateItem(ItemType type, ColorType color) {
    if (!ItemMgr) ItemMgr = ItemManager::Instance;
    Item* item = ItemMgr ? ItemMgr->CreateItem(type) : nullptr;
    if (!item) return nullptr;
    item->Init(this, type, color, 0, false);
    item->transform()->SetPosition(GetBoardPos());
    return item;
}

// Turns the cell into a weighted random outcome from the row the stage selects. Without a table or
// a valid row it becomes a Normal piece of the given colour.
void Board::MysteryChange(ColorType color) {
    if (!ItemMgr) ItemMgr = ItemManager::Instance;
    const MysteryData* table = ItemMgr ? (ItemMgr->m_MysteryData ? &*ItemMgr->m_MysteryData : nullptr) : nullptr;
    const int row = m_CSD ? static_cast<int>(m_CSD->Mystery_SettingType) : 0;
    // On a conveyer belt only outcomes that add no layer may be drawn.
    const bool pieceOnly = m_IsConveyerBeltBoard;

    // -1 matches no case below and so ends in the default, the plain piece.
    int outcome = -1;
    if (table && row >= 0 && row < static_cast<int>(table->List_Prob.size())) {
        const std::vector<int32_t>& weights = table->List_Prob[static_cast<size_t>(row)];
        // The columns up to Rainbow and the four named ones yield just a piece; the iced, caged
        // and block outcomes bring a layer.
        auto pieceColumn = [](int c) {
            const auto t = static_cast<MysteryItemType>(c);
            return c <= static_cast<int>(MysteryItemType::Rainbow) || t == MysteryItemType::JellyBear ||
                   t == MysteryItemType::Spiral || t == MysteryItemType::TimeBomb || t == MysteryItemType::Chameleon;
        };
        // The total must skip the same columns and clamp negative weights just as the draw below
        // does, or the chances would shift.
        int total = 0;
        for (size_t c = 0; c < weights.size(); ++c)
            if (!pieceOnly || pieceColumn(static_cast<int>(c))) total += std::max(0, weights[c]);
        // A row whose weights sum to 0 or less takes the plain piece without drawing.
        if (total > 0) {
            const int r = platform::Random::Range(0, total);
            int sum = 0;
            for (size_t c = 0; c < weights.size(); ++c) {
                if (pieceOnly && !pieceColumn(static_cast<int>(c))) continue;
                sum += std::max(0, weights[c]);
                // With weights 2, 0, 3 the total is 5: draws 0 and 1 take column 0, draws 2 to 4
                // take column 2. Column 1 is never chosen, because its sum stays at 2 and does not
                // exceed a draw of 2.
                if (sum > r) {
                    outcome = static_cast<int>(c);
                    break;
                }
            }
        }
    }

    auto line = [] { return platform::Random::RangeInclusive(0, 1) != 0 ? ItemType::Line_Y : ItemType::Line_X; };
    auto piece = [&](ItemType t, ColorType c) { GenItem(t, c, 0, false, false, false); };
    // The piece comes first and the cage is then laid over it.
    auto iced = [&](ItemType t, ColorType c) {
        piece(t, c);
        GenPanel(PanelType::Ice_Cage, 1, 0, std::string());
    };
    // Removes the piece directly, so unlike the outcomes that go through GenItem it does not count
    // for the mission.
    auto layerOnly = [&](PanelType p, int def) {
        ItemDestroy();
        GenPanel(p, def, 0, std::string());
    };

    switch (static_cast<MysteryItemType>(outcome)) {
        case MysteryItemType::Line: piece(line(), color); break;
        case MysteryItemType::Bomb: piece(ItemType::Bomb, color); break;
        case MysteryItemType::XLine: piece(ItemType::Line_X, color); break;
        case MysteryItemType::Rainbow: piece(ItemType::Rainbow, ColorType::None); break;
        case MysteryItemType::Normal_Ice: iced(ItemType::Normal, color); break;
        case MysteryItemType::Line_Ice: iced(line(), color); break;
        case MysteryItemType::Bomb_Ice: iced(ItemType::Bomb, color); break;
        case MysteryItemType::XLine_Ice: iced(ItemType::Line_X, color); break;
        case MysteryItemType::Rainbow_Ice: iced(ItemType::Rainbow, ColorType::None); break;
        case MysteryItemType::Bread1: layerOnly(PanelType::Bread_Block, 1); break;
        case MysteryItemType::Bread2: layerOnly(PanelType::Bread_Block, 2); break;
        case MysteryItemType::Bread3: layerOnly(PanelType::Bread_Block, 3); break;
        case MysteryItemType::Bread4: layerOnly(PanelType::Bread_Block, 4); break;
        case MysteryItemType::Bread5: layerOnly(PanelType::Bread_Block, 5); break;
        case MysteryItemType::IceCream: layerOnly(PanelType::IceCream_Block, 1); break;
        case MysteryItemType::JellyBear: piece(ItemType::JellyBear, color); break;
        case MysteryItemType::Spiral: piece(ItemType::Spiral, ColorType::None); break;
        case MysteryItemType::TimeBomb: piece(ItemType::TimeBomb, color); break;
        case MysteryItemType::Normal_Lolly:
            piece(ItemType::Normal, color);
            GenPanel(PanelType::Lolly_Cage, 1, 0, std::string());
            break;
        case MysteryItemType::Chameleon: piece(ItemType::Chameleon, color); break;
        default: piece(ItemType::Normal, color); break;
    }
}

// ---- panel lookup and positions ---------------------------------------------------------------------------------

Panel* Board::GetPanel(PanelType type) const {
    // Returns the lowest layer of the type. The floor and the special layers are not in this list
    // and cannot be found here.
    for (const auto& p : m_ListPanel)
        if (Panel* panel = p.Get(); panel && panel->m_PanelType == type) return panel;
    return nullptr;
}

ConveyerBeltPanel* Board::GetConveyerBeltPanel() const {
    // Belts are kept in one list for the whole grid, so the right one is recognised by its owning
    // cell.
    for (const auto& p : m_ListConveyerBeltPanel)
        if (ConveyerBeltPanel* belt = p.Get(); belt && belt->m_Board == this) return belt;
    return nullptr;
}

platform::Vector3 Board::GetBoardPos() const { return transform()->position(); }

// Unit vector towards the source, in world axes: U is +y although the row above has the smaller Y.
platform::Vector3 Board::GetDropVector() const {
    switch (Drop_Dir()) {
        case DROP_DIR::U: return {0, 1, 0};
        case DROP_DIR::D: return {0, -1, 0};
        case DROP_DIR::L: return {-1, 0, 0};
        case DROP_DIR::R: return {1, 0, 0};
        default: return {0, 0, 0};
    }
}

// One full cell away from the source, the opposite of GetDropVector, with a small shift in depth.
platform::Vector3 Board::GetWarpDropVector() const {
    switch (Drop_Dir()) {
        case DROP_DIR::U: return {0, -Pitch, 0.02f};
        case DROP_DIR::D: return {0, Pitch, 0.02f};
        case DROP_DIR::L: return {Pitch, 0, 0.02f};
        case DROP_DIR::R: return {-Pitch, 0, 0.02f};
        default: return {0, 1, 0};
    }
}

// The middle of the edge opposite the source, where a piece would leave the cell: for U that is
// the lower edge.
platform::Vector3 Board::GetDropPanelPostion(PanelType type) const {
    const float z = LayerDepth(type);
    switch (Drop_Dir()) {
        case DROP_DIR::U: return {0, -HalfPitch, z};
        case DROP_DIR::D: return {0, HalfPitch, z};
        case DROP_DIR::L: return {HalfPitch, 0, z};
        case DROP_DIR::R: return {-HalfPitch, 0, z};
        default: return {0, 0, 0};
    }
}

// Each angle turns the object's upward axis towards the source, matching GetDropVector: 90 degrees
// turns up into left. Without a valid direction the rotation stays as it was.
void Board::SetDropRotation(platform::Transform* t) const {
    if (!t) return;
    switch (Drop_Dir()) {
        case DROP_DIR::U: t->SetLocalEulerZ(0); break;
        case DROP_DIR::D: t->SetLocalEulerZ(180); break;
        case DROP_DIR::L: t->SetLocalEulerZ(90); break;
        case DROP_DIR::R: t->SetLocalEulerZ(-90); break;
        default: break;
    }
}

// ---- colour runs ------------------------------------------------------------------------------------------------

bool Board::CheckColorMatch(ColorType color, SQR_DIR dir) const {
    // Reading m_Item below is valid because IsNowItemMatch is false without a piece. Pieces that
    // burst or fall are left out, since they will not stay where they are.
    const Board* n = (*this)[dir];
    return n && n->IsNowItemMatch() && !n->m_ItemBrusting && !n->m_DropAnim && n->m_Item->m_Color == color;
}

// Walks on in one direction until a cell fails the test, nearest cell first. It adds to the list
// without clearing it, so two opposite directions can be collected together, and this cell is not
// included.
void Board::FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& list, SQR_DIR dir) {
    Board* b = this;
    while (b->CheckColorMatch(color, dir)) {
        b = (*b)[dir];
        list.push_back(b);
    }
}

void Board::FindMatchesLine(std::vector<Board*>& list, SQR_DIR one, SQR_DIR other) {
    list.clear();
    if (!m_Item) return;
    const ColorType c = m_Item->m_Color;
    FindMatches_Dir_Recursive(c, list, one);
    FindMatches_Dir_Recursive(c, list, other);
    // The list lacks this cell, so a line of three needs two entries: one match on each side is
    // enough, a single neighbour is not.
    if (list.size() < 2) list.clear();
}

void Board::FindMatchesHorizontal(std::vector<Board*>& list) { FindMatchesLine(list, SQR_DIR::LEFT, SQR_DIR::RIGHT); }

void Board::FindMatchesVertical(std::vector<Board*>& list) { FindMatchesLine(list, SQR_DIR::TOP, SQR_DIR::BOTTOM); }

// Looks for a 2x2 block of one colour with this cell as a corner. The blocks above are tried
// first, and the first complete one ends the search, so the list holds either 3 cells or none.
void Board::FindMatchesSquare(std::vector<Board*>& list) {
    list.clear();
    if (!m_Item) return;
    const ColorType c = m_Item->m_Color;
    struct Block {
        SQR_DIR vertical, horizontal, diagonal;
    };
    static constexpr Block blocks[] = {
        {SQR_DIR::TOP, SQR_DIR::LEFT, SQR_DIR::TOPLEFT},
        {SQR_DIR::TOP, SQR_DIR::RIGHT, SQR_DIR::TOPRIGHT},
        {SQR_DIR::BOTTOM, SQR_DIR::LEFT, SQR_DIR::BOTTOMLEFT},
        {SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::BOTTOMRIGHT},
    };
    for (const Block& k : blocks) {
        if (CheckColorMatch(c, k.vertical) && CheckColorMatch(c, k.horizontal) && CheckColorMatch(c, k.diagonal)) {
            list.push_back((*this)[k.vertical]);
            list.push_back((*this)[k.horizontal]);
            list.push_back((*this)[k.diagonal]);
            return;
        }
    }
}

// Collects the cells that match with this one, which itself is not in the list. The limit counts
// these others: 2 asks for lines of three. The returned list is a reused member, so the next call
// overwrites it.
std::vector<Board*>& Board::FindMatchesAround(int matches) {
    MatchItemList.clear();
    if (!m_Item || !m_Item->Match) return MatchItemList;
    const ColorType c = m_Item->m_Color;
    // A cell can belong to both a line and the square, and must be listed once.
    auto addUnique = [this](const std::vector<Board*>& from) {
        for (Board* b : from)
            if (std::find(MatchItemList.begin(), MatchItemList.end(), b) == MatchItemList.end()) MatchItemList.push_back(b);
    };

    TempList.clear();
    FindMatches_Dir_Recursive(c, TempList, SQR_DIR::LEFT);
    FindMatches_Dir_Recursive(c, TempList, SQR_DIR::RIGHT);
    // Each axis is judged alone: one match to the left and one above do not add up to a line.
    if (static_cast<int>(TempList.size()) >= matches) addUnique(TempList);
    TempList.clear();

    FindMatches_Dir_Recursive(c, TempList, SQR_DIR::TOP);
    FindMatches_Dir_Recursive(c, TempList, SQR_DIR::BOTTOM);
    if (static_cast<int>(TempList.size()) >= matches) addUnique(TempList);
    TempList.clear();

    FindMatchesSquare(TempList);
    // The square counts whatever the limit is, and adds its cells even when neither line was long
    // enough.
    if (TempList.size() > 2) addUnique(TempList);
    return MatchItemList;
}
