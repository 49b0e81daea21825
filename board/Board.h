#pragma once
#include <string>
#include <unordered_map>
#include <vector>

#include "board/StageState.h"
#include "core/enums/ColorType.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/ItemType.h"
#include "core/enums/MissionKind.h"
#include "core/enums/PanelType.h"
#include "core/enums/SQR_DIR.h"
#include "board/gravity/DropVisits.h"
#include "core/pool/StandingCopy.h"
#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

class MatchManager;
class ItemManager;
class Item;
class Panel;
class RingPanel;
class ConveyerBeltPanel;
class BottleCagePanel;
class FoodArvPanel;
class GravityDisplayer;
struct Stage;

// One cell of the 9 x 9 grid: a floor, a stack of layers (the last is the top) and at most one piece, with its
// drop directions and the burst and fall state the gravity pass and the burst pipeline work on.
class Board : public platform::Component, public StandingCopy {
public:
    // Identity and links.
    int X = 0;
    int Y = 0;
    int Index() const { return X + 9 * Y; }
    MatchManager* MatchMgr = nullptr;
    ItemManager* ItemMgr = nullptr;
    Stage* m_CSD = nullptr;

    // Content.
    platform::Ref<Panel> m_DefaultPanel;
    std::vector<platform::Ref<Panel>> m_ListPanel;
    platform::Ref<Item> m_Item;
    platform::Ref<FoodArvPanel> m_FoodArrive;

    // Drop directions.
    std::vector<DROP_DIR> PossibleDrop_Dirs;
    int SeleteDropIndex = 0;
    bool isListDrop = false;
    SQR_DIR Side_Dir = SQR_DIR::TOPLEFT;
    // The selected entry of PossibleDrop_Dirs; `List` when the cell has no direction.
    DROP_DIR Drop_Dir() const {
        if (SeleteDropIndex < 0 || SeleteDropIndex >= static_cast<int>(PossibleDrop_Dirs.size())) return DROP_DIR::List;
        return PossibleDrop_Dirs[static_cast<size_t>(SeleteDropIndex)];
    }
    // Selects the entry equal to `dir` (the first one; nothing when the list has none).
    void SetDrop_Dir(DROP_DIR dir);

    // Special-cell flags and links.
    bool m_IsCreatorEmpty = false;
    bool m_IsCreatorFood = false;
    bool m_IsCreatorSprial = false;
    bool m_IsCreatorTimeBomb = false;
    bool m_IsCreatorFoodSprial = false;
    bool m_IsCreatorFoodTimeBomb = false;
    bool m_IsCreatorSprialTimeBomb = false;
    bool m_IsCreatorKey = false;
    bool m_IsCreatorKeyFood = false;
    bool m_IsCreatorKeyTimeBomb = false;
    bool m_IsWarpInBoard = false;
    Board* m_WarpOutBoard = nullptr;
    bool m_IsWarpOutBoard = false;
    Board* m_WarpInBoard = nullptr;
    bool m_IsConveyerBeltBoard = false;
    bool m_IsCakeBoard = false;
    bool m_IsJamBoard = false;
    bool m_IsRingBoard = false;

    // Burst and fall state.
    bool m_ItemBrusting = false;
    bool m_PanelBrusting = false;
    int m_PanelBrusting_Ctn = 0;
    bool m_DropAnim = false;
    bool m_MatchingCheck = false;
    ItemType m_NextItemType = ItemType::None;
    bool m_isMatchBrust = false;
    int m_BrustScore = 0;
    bool m_ItemScoreDelay = false;
    bool m_PanelScoreDelay = false;
    bool ScoreShowing = false;
    platform::Ref<Item> CoveyerItem;
    platform::Ref<GravityDisplayer> m_GravityDisplayer;

    // Work lists kept per cell.
    std::vector<Board*> MatchItemList;
    std::vector<Board*> TempList;
    std::vector<Board*> List_Around;

    // Registries of the stage in play (cleared at the next stage's set-up).
    static inline std::vector<Board*>& m_ListMagicColorBoard = StageState::Current().m_ListMagicColorBoard;
    static inline std::vector<platform::Ref<BottleCagePanel>>& m_ListBottlePanel = StageState::Current().m_ListBottlePanel;
    static inline std::vector<platform::Ref<RingPanel>>& m_ListRingPanel = StageState::Current().m_ListRingPanel;
    static inline int& m_WarpCount = StageState::Current().m_WarpCount;
    static inline std::vector<platform::Ref<Panel>>& m_ListWarpPanel = StageState::Current().m_ListWarpPanel;
    static inline std::vector<platform::Ref<FoodArvPanel>>& m_ListFoodArvPanel = StageState::Current().m_ListFoodArvPanel;
    static inline std::vector<platform::Ref<Panel>>& m_ListBearStartPanel = StageState::Current().m_ListBearStartPanel;
    static inline std::vector<platform::Ref<ConveyerBeltPanel>>& m_ListConveyerBeltPanel =
        StageState::Current().m_ListConveyerBeltPanel;
    static inline bool& isTutorialSeed = StageState::Current().isTutorialSeed;
    static inline std::vector<ColorType>& List_Seed = StageState::Current().List_Seed;

    // Neighbours; null outside the grid.
    Board* Top() const { return Near(SQR_DIR::TOP); }
    Board* Bottom() const { return Near(SQR_DIR::BOTTOM); }
    Board* Left() const { return Near(SQR_DIR::LEFT); }
    Board* Right() const { return Near(SQR_DIR::RIGHT); }
    Board* TopLeft() const { return Near(SQR_DIR::TOPLEFT); }
    Board* TopRight() const { return Near(SQR_DIR::TOPRIGHT); }
    Board* BottomLeft() const { return Near(SQR_DIR::BOTTOMLEFT); }
    Board* BottomRight() const { return Near(SQR_DIR::BOTTOMRIGHT); }
    // By direction; NONE gives null.
    Board* operator[](SQR_DIR dir) const {
        const auto d = static_cast<unsigned>(dir);
        return dir == SQR_DIR::NONE || d >= kSides ? nullptr : Near(dir);
    }
    // The neighbour on that side (U top, D bottom, L left, R right); List gives null.
    Board* operator[](DROP_DIR dir) const;
    // 0 top, 1 bottom, 2 right, 3 left; any other value gives null.
    Board* operator[](int i) const {
        constexpr SQR_DIR side[] = {SQR_DIR::TOP, SQR_DIR::BOTTOM, SQR_DIR::RIGHT, SQR_DIR::LEFT};
        return i < 0 || i >= 4 ? nullptr : Near(side[i]);
    }
    // Takes the eight neighbours from the driver once, when a stage starts; until then (and after Init) every
    // neighbour is asked of the driver.
    void KeepNeighbours();

    // The neighbour for every entry of PossibleDrop_Dirs, in list order (entries may be null).
    std::vector<Board*> Drops() const;
    // The cell this one is fed from (the selected direction).
    Board* Drop() const;
    // The partner entry for a warp exit, else Drop().
    Board* RealDrop() const;
    // The two diagonal sources seen along the flow; null when Drop() is null.
    Board* DropLeft() const;
    Board* DropRight() const;
    // DropLeft (left) or DropRight.
    Board* DropSide(bool left) const;
    // Side neighbours (indexer order) fed by this cell, where neither cell is fixed.
    std::vector<Board*> DropReference() const;
    // As DropReference, skipping creator-empty neighbours instead of fixed ones.
    std::vector<Board*> GravityReference() const;

    // This cell, then each next cell in `dir` to the grid edge; at most `rimit` cells when rimit > 0.
    std::vector<Board*> GetBoardDir(SQR_DIR dir, int rimit) const;
    // The (2r+1)-square centred on the cell, rows from the top, each from the left; only its border with onlyboundary.
    std::vector<Board*> GetBoardAround(int range, bool onlyboundary) const;
    // The (2r+2)-square around the 2 x 2 block whose top-left cell is this one.
    std::vector<Board*> GetBoardAround2X2(int range, bool onlyboundary) const;
    bool Equals(const Board* other) const { return other && other->X == X && other->Y == Y; }

    // State queries ("all" layers: true for an empty list; "some": false for an empty list).
    bool IsItemExist() const;
    bool IsItemMatch() const;
    bool IsItemSwitch() const;
    bool IsItemDrop() const;
    bool IsItemBrust() const;
    bool IsItemArountBrust() const;
    bool IsItemHaveNextItem() const;
    bool IsPanelItemExist() const;
    bool IsPanelItemDrop() const;
    bool IsPanelItemMatch() const;
    bool IsPanelItemSwitch() const;
    bool IsPanelItemBrust() const;
    bool IsPanelAllBrust() const;
    bool IsPanelDestory() const;
    bool IsPanelArountBrust() const;
    bool IsPanelTogetherMission() const;
    bool IsPanelCage() const;
    bool IsPanelFixed() const;
    bool IsPanelNeverMission() const;
    bool IsPanelBrustDestroy() const;
    bool IsNowPanelBrust() const;
    bool IsNowItemEmpty() const;
    bool IsNowItemMatch() const;
    bool IsNowItemSwitch() const;
    bool IsNowMatchSwitch() const;
    bool IsNowItemBrust() const;
    bool IsNowPanelBrustDestroy() const;
    bool IsNowBoardBrust() const;
    // The piece may leave the cell now.
    bool IsNowItemDrop() const;
    // The cell may take or pass a falling piece.
    bool IsCondItemDrop() const;

    // Re-initialises the cell for a stage: drop directions from the record, placement, state cleared, the
    // previous piece and layers returned to the pool, routines stopped, side direction drawn.
    void Init(int x, int y, Stage* stage);
    // Creates the floor panel of the cell.
    void DefaultPanel(PanelType type, int def, int val, const std::string& addInfo);
    // Adds a layer to the cell's stack (shared multi-cell layers are linked, not created again).
    void GenPanel(PanelType type, int def, int val, const std::string& addInfo);
    // Creates an edge or marker layer (belt, bear start, food exit, warp) kept outside the stack.
    void GenSpecialPanel(PanelType type, int def, int val, const std::string& addInfo);
    // Destroys the piece and clears m_Item and m_DropAnim.
    void ItemDestroy();
    // Returns the floor and every stacked layer to the pool and clears m_FoodArrive.
    void PanelDestroy();
    // Empties the magic-colour, bottle-cage and ring registries.
    static void AddMgrVarClear();
    // Returns the warp, food-exit, bear-start and belt markers to the pool and empties their registries.
    static void SpecialPanelDestory();
    // Empties every registry without touching the pool (scene teardown).
    static void ResetStatics();

    // Bursts the cell's piece, or its top layer, after `delay` (the burst pipeline completes it).
    void Brust(bool rangebrust, float delay, bool sound, bool comboscore);

    // Burst pipeline. (Brust: with rangebrust and a delay the cell is examined when the delay ends, otherwise at
    // once and the delay runs before the piece's own burst; a cell that cannot burst its piece hits its top layer.)
    // Bursts the cell's piece as one half of a two-special combination; ignored while the piece is bursting.
    void CombineBrust(ItemType combinetype);
    // Collects the food piece standing on its exit; ignored while the piece is bursting.
    void Take();
    // The splash of a finished piece burst: bursts splash-burstable side neighbours, else hits their layers.
    void AroundBrust();
    // Hits the top layer; `arroundRoot` is the cell whose burst splashed here (null for a direct hit). Ignored
    // while a layer hit runs, and refused by layers that take no such hit.
    void PanelBrust(Board* arroundRoot);
    // Starts the cell's score display unless one is waiting: once no piece or layer score is pending, the score
    // gathered meanwhile is shown as one number in `color`.
    void ShowSore_Init(Board* cell, ColorType color);
    // Returns the first layer of that type (or that layer) to the pool and removes it from the stack.
    void PanelDestroy(PanelType type);
    void PanelDestroy(Panel* panel);
    // Jam may be placed here: the cell is not fixed, its layers allow a piece and its burst, none never counts.
    bool IsJamPanelPossible() const;
    // Puts jam on the cell after `delay` (at once for 0) unless it has jam or jam is no longer possible then.
    void JamPanelCreate(float delay);
    // For a ray carrying jam: places jam where possible; true while the ray keeps carrying it.
    bool JamPanelCreateCountinue(bool jam);
    // Per-cell counts read by the auto-play tester.
    bool ItemSameKind(MissionKind kind) const;
    int PanelSameKind(MissionKind kind) const;
    bool ItemAroundSameKind(MissionKind kind) const;
    int PanelAroundSameKind(MissionKind kind, ColorType color) const;
    int PanelAroundBrustCount() const;
    int CakePanelBrustCount() const;
    int JewelTreePanelBrustCount() const;
    int PanelBrustCount() const;

    // Replaces the cell's piece by a new one of `type` (None: nothing, null); the old piece counts for its goal
    // unless a bear is replaced by a plain piece. `falling` scales it in from the feed side.
    Item* GenItem(ItemType type, ColorType color, int val, bool falling, bool score, bool copy);
    // A piece initialised for this cell and placed on it, but not stored as the cell's piece.
    Item* CreateItem(ItemType type, ColorType color);
    // Replaces the cell's mystery piece by an outcome drawn from the stage's mystery weights.
    void MysteryChange(ColorType color);

    // First stacked layer of that type / class, or null.
    Panel* GetPanel(PanelType type) const;
    template <class T>
    T* GetPanel() const {
        for (const auto& p : m_ListPanel)
            if (T* t = dynamic_cast<T*>(p.Get())) return t;
        return nullptr;
    }
    // The belt marker standing on this cell, or null.
    ConveyerBeltPanel* GetConveyerBeltPanel() const;

    // World position of the cell.
    platform::Vector3 GetBoardPos() const;
    // Unit vector towards the feed side.
    platform::Vector3 GetDropVector() const;
    // One pitch along the flow with a small depth step.
    platform::Vector3 GetWarpDropVector() const;
    // Local position on the downstream edge at the layer depth of `type`.
    platform::Vector3 GetDropPanelPostion(PanelType type) const;
    // Turns a marker about the view axis by the selected direction.
    void SetDropRotation(platform::Transform* transform) const;
    // Depth offset of a layer of `type` relative to its cell.
    static float LayerDepth(PanelType type);

    // Colour runs (matching pass and hint search).
    bool CheckColorMatch(ColorType color, SQR_DIR dir) const;
    void FindMatches_Dir_Recursive(ColorType color, std::vector<Board*>& list, SQR_DIR dir);
    void FindMatchesHorizontal(std::vector<Board*>& list);
    void FindMatchesVertical(std::vector<Board*>& list);
    // The same-coloured run through this cell along `one` and `other` (cleared when shorter than two others).
    void FindMatchesLine(std::vector<Board*>& list, SQR_DIR one, SQR_DIR other);
    void FindMatchesSquare(std::vector<Board*>& list);
    // Same-colour cells in lines of at least `matches` others and a 2 x 2 square; never the cell itself.
    std::vector<Board*>& FindMatchesAround(int matches);

    // Gravity.
    // Scratch of the gravity pass: the source found for this cell, a piece is here or on its way, the chain above
    // can still deliver, the diagonal source chosen.
    Board* drop = nullptr;
    bool IsCrtItemExist = false;
    bool IsTopDropPossible = false;
    Board* Side = nullptr;
    // Fills this cell if it can and climbs its chain upstream; pb is the downstream caller (null at a drop start).
    // True when a piece is here or on its way, or the chain above can still deliver, and the cell can take or
    // pass a falling piece.
    bool GravityDropItemRow(Board* pb);
    // The source this cell pulls from (a warp exit: its entry, or one time in three its own upstream cell).
    Board* GetDropBoard();
    // Spawns a new falling piece here when the cell lies on the stage's spawn line; true when one was made.
    bool TopSpawnItem();
    // Spawns into this cell from the spawner cell `top` or, for a warp exit, takes top's piece through the warp.
    bool CreatorSpawnItem(Board* top);
    // TopSpawnItem() when `side` is a creator-empty cell, else false.
    bool CreatorSpawnItem_Side(Board* side);
    // The two halves of a warp transfer: a copy of top's piece enters here; top's own piece leaves and is returned.
    void WarpOutItemCreate(Board* top);
    void WarpInItemDestroy(Board* top);
    // Takes the piece of `from` into this cell at once and starts its motion here.
    void ItemDrop(Board* from, bool side);
    // Starts the motion of this cell's piece into the cell (placed at once under the auto-play tester).
    void ItemDropAnim(bool create, bool side);
    // The diagonal source for this cell (bd is this cell); taking the second choice flips Side_Dir.
    Board* SideDrop(Board* bd);
    // `side` feeds one of the cells that feed this one.
    bool IsCheckDropLine(const Board* side) const;
    // No cell fed by this one waits empty for a piece (a warp entry is judged through its exit).
    bool CheckLastDrop() const;
    // Re-picks the direction of a cell with several (drop, or this cell when null), preferring a source that can
    // drop now.
    void ChangeDropDir(Board* cell);

    // Instant gravity of the auto-play tester (its matching step only; every piece lands in the same frame).
    // Visit counts of one upstream walk.
    using DropVisits = ::DropVisits;
    // An upstream walk gives up when it arrives at a cell it has already reached this many times.
    static constexpr int DropVisitLimit = DropVisits::Limit;
    // From this drop-start cell up its chain: fills every empty cell on the way from upstream.
    void MyGravityDropItemRow_Auto();
    // Fills this empty cell from the nearest piece upstream that may fall, a creator, a diagonal source or the top
    // spawn; `visits` (empty at each call) guards against loops of drop directions.
    void ItemDrop_Auto(DropVisits& visits);
    // The top spawn into this cell without the fall from above.
    void GetCreateIte_Auto();
    // A diagonal source (or a creator beside a gap above) fills this empty cell.
    void SideDropItem_Auto();
    // The cell carries any creator flag.
    bool isCreato_Autor() const;
    // The creator rule from `source` into this cell, with the instant drop.
    void ItemProducer(Board* source);
    // The drop start of the piece already standing on this cell.
    void ItemDropMove_Auto(bool create, bool side);

protected:
    void Start() override;
    void OnDisable() override;

private:
    // Burst pipeline.
    platform::Routine Co_RangeBrust(float delay, bool sound, bool comboscore);
    platform::Routine Co_ItemBrust(float delay, bool sound, bool comboscore);
    void StartItemBrust(Item* piece, bool comboscore, bool splash);
    platform::Routine Co_ItemBrustComplete(platform::Ref<Item> piece);
    platform::Routine Co_CombineBrust(ItemType combinetype);
    platform::Routine Co_PanelBrustComplete(platform::Ref<Panel> layer, bool accepted, bool destroy);
    platform::Routine Co_ShowScore(platform::Ref<Board> cell, ColorType color);
    platform::Routine Co_Take(platform::Ref<Item> piece);
    platform::Routine Co_JamPanelCreate(float delay);
    void JamPanelCreateNow();
    void BackToMatching();

    Panel* PlaceLayer(PanelType type, int def, int val, const std::string& addInfo, platform::Vector3 localPos);
    bool WarpBlocked() const;
    void PlaceItem(Item* item, bool falling);
    // The neighbour on that side: from the kept table when there is one, else from the driver.
    Board* Near(SQR_DIR dir) const {
        return m_NearKept ? m_Near[static_cast<unsigned>(dir)] : NearFromDriver(dir);
    }
    Board* NearFromDriver(SQR_DIR dir) const;

    // The SQR_DIR values with an offset (NONE and the eight sides).
    static constexpr unsigned kSides = 9;
    // Indexed by SQR_DIR; valid while m_NearKept holds.
    Board* m_Near[kSides] = {};
    bool m_NearKept = false;
};
