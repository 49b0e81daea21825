#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "board/StageTester.h"
#include "core/data/MissionInfo.h"
#include "core/enums/ColorType.h"
#include "core/enums/ConveyerBeltDir.h"
#include "core/enums/DROP_DIR.h"
#include "core/enums/ItemType.h"
#include "core/enums/SQR_DIR.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "tools/AutoMatchData.h"
#include "tools/autoplay/BoardSet.h"
#include "tools/autoplay/BoardWeightData.h"
#include "tools/autoplay/VirtualBoard.h"

class Board;
class Item;
class JellyMon;

// The auto-play balancing tester's move-choosing player; present only in its own scene (Instance is null in
// normal play, and a set Instance is the switch that makes cells, pieces and steps skip their waits).
// Before each move it lists every swap it sees as a candidate, scores it (goal weight, bursts, time-bomb urgency)
// with a one-move look-ahead on a virtual copy of the pieces, and then picks one through its strategies.
class AutoPlayManager : public platform::Component, public StageTester {
public:
    using Strategy = void (AutoPlayManager::*)();

    // Shared settings; a value of 0 or less takes the component's own when the player comes up.
    static inline AutoPlayManager* Instance = nullptr;
    static inline int32_t LoopCount = -1;
    static inline int32_t PlayStage = -1;
    static inline int32_t TimeBombLimit = -1;
    static inline int32_t MinMissionCount = -1;
    static inline int32_t JellyMonMove = -1;
    // Back to the values before any player came up (tests, a new batch).
    static void ResetStatics();

    // Scene settings.
    int32_t m_LoopCount = 1;
    int32_t m_PlayStage = 1;
    int32_t m_TimeBombLimit = 5;
    int32_t m_MinMissionCount = 5;
    int32_t m_JellyMonMove = 10;
    bool isStupid = false;
    std::vector<ItemType> MatchPriority;

    // Choice state.
    std::vector<Strategy> m_PriorityActionList;
    std::vector<AutoMatchData> m_AutoMatchDatas;
    // The candidate a strategy picked (an index into m_AutoMatchDatas); -1 for none.
    int m_ChoseData = -1;

    // Weight pass results.
    std::array<std::array<BoardWeightData, 9>, 9> m_BoardWeightDatas{};
    BoardSet m_CheckBrustBoards;
    BoardSet m_CheckBrustAroundBoards;
    // The goal keeper's own list (null while no goal keeper exists).
    std::vector<MissionInfo>* m_MissionInfos = nullptr;
    bool m_TreeInMission = false;
    // The last jelly monster met by the weight pass (a handle: a drop may send it back to the pool).
    platform::Ref<JellyMon> m_FullJellyMon;
    std::vector<Board*> m_TargetBoard_One;
    std::vector<Board*> m_TargetBoard_Two;
    bool isConDropFood = false;
    std::vector<Board*> checkConveyer;

    // The calling contract: FindMachDatas, then GetAutoMatchData; after a kept swap or a combination the caller
    // calls MachDataClear. A swap the engine puts back is reported through MoveRefused.
    // Builds the candidates of the current board unless candidates are pending (a stand-in player may offer its
    // own).
    virtual void FindMachDatas();
    // The move to play now, or null (a copy of the candidate stays valid until the next FindMachDatas).
    const AutoMatchData* GetAutoMatchData();
    // Forgets the pending candidates and the refused moves.
    void MachDataClear() override;
    // FindMachDatas, then the swap of GetAutoMatchData.
    std::optional<std::pair<Item*, Item*>> NextSwap() override;
    // The engine put the swap of a and b back: it is not offered again until the next played move.
    void MoveRefused(const Item* a, const Item* b) override;

    // Candidates.
    void AddMatchData(AutoMatchData data);
    void FindMachData(Board* bd, const std::function<void(AutoMatchData)>& addMatchData, bool isVirtual);
    // The plain match of a piece of `color` moving into bd from its neighbour on side `exception`.
    std::optional<AutoMatchData> GetPossibleMatch(Board* bd, ColorType color, SQR_DIR exception, bool isVirtual);
    // A side neighbour of bd other than `exception` holds a matchable piece of `color` (on the look-ahead board
    // with isVirtual): the first cell of every run the match needs.
    bool AnyNeighbourOfColor(Board* bd, ColorType color, SQR_DIR exception, bool isVirtual) const;
    // The goal weight of a plain goal kind seen from a cell: none.
    static int GetNormalMissionWeight(MissionKind, SQR_DIR, Board*, int) { return 0; }
    // True for a row or column line piece.
    static bool IsLineItem(const Item* item);
    ItemType GetMachingType(const std::array<int, 5>& counts, SQR_DIR checkdir, Board* bd, ColorType color);
    AutoMatchData GetTotalBrustCount(const std::array<int, 5>& counts, SQR_DIR checkdir, Board* bd, bool isButterfly,
                                     bool isJamExistence);
    bool CheckTopRightItemColor(SQR_DIR checkdir, Board* bd, ColorType color) const;
    bool CheckTopLeftItemColor(SQR_DIR checkdir, Board* bd, ColorType color) const;
    bool IsPossibleCombin(Board* a, Board* b) const;
    static CombinType GetCombinType(ItemType typeA, ItemType typeB);
    // The kind a combination candidate of these two pieces carries: `Normal` for a rainbow with a plain piece,
    // else `Bomb`.
    static ItemType CombinMatchingType(ItemType typeA, ItemType typeB);
    AutoMatchData GetPossibleCombinMatchData(Board* boardA, Board* boardB);

    // Scores.
    int GetBrustCount(Board* bd, AutoMatchData& data, bool isAroundBrust, bool isJamExistence);
    int GetBoardMissionWeight(Board* bd, bool isJamExistence);
    int GetAroundMissionWeight(Board* bd, bool isAroundBrust);
    int GetBoardBrustCount(Board* bd);
    int GetAroundBrustCount(Board* bd, bool isAroundBrust);
    int GetCakePanelBrustCount(Board* bd, bool isAroundBrust);
    int GetJewelTreeBrustCount(Board* bd, bool isAroundBrust);
    int GetSpatialBlockWeigth(Board* bd, AutoMatchData& data, ItemType type);
    int GetLineMissionWeight(Board* bd, const std::vector<SQR_DIR>& dirs, AutoMatchData& data);
    int GetBombMissionWeight(Board* bd, int range, AutoMatchData& data);

    // Cell weights and target lists.
    void FindBoardWeightDatas();
    BoardWeightData GatBoardWeightData(Board* bd);
    bool itemTypeIncludedMission() const;
    int itemTypeIncludedGoodItem() const;
    bool ConDropFood(Board* bd);
    bool ConDropFoodofConveryBeltPanel(Board* start);

    // Look-ahead (every candidate on its own virtual board; the real pieces are never moved).
    void FindDetailMachDatas();
    // Scratch runs of one move search, by side (kept to spare their allocations).
    std::array<std::vector<Board*>, 5> m_Runs;
    // Every cell (or only those a candidate touched) back to its real piece.
    void VirtualReset(bool touchedOnly = false);
    void VirtualItemDestroy(AutoMatchData& autoMatchData);
    void VirtualDrop(AutoMatchData& autoMatchData);
    AutoMatchData& VirtualMatchCheck(AutoMatchData& autoMatchData);
    AutoMatchData& VirtualCombinCheck(AutoMatchData& autoMatchData);
    VirtualBoard& Virtual() { return m_Virtual; }

    // Choice.
    const AutoMatchData* GetStupidMachingData();
    void CombinMissionMaching();
    void MoveFood();
    void RainbowMaching();
    void PriorityMaching();
    void NextCombin();
    void JellyMonFullToFood();
    void MissionMaching();
    void JellyMonFull();
    void MaxBurstMaching();
    void SpecialBlockMaching();
    void MysteryItemCheck();
    void ButterflyMaching();
    // The simple play's pick (index into the candidates, -1 for none).
    int NormalMaching() const;
    bool DropFoodArrive(const Item* food, const Item* target) const;
    bool isFoodArrive() const;

    // Direction tables; NONE for an argument outside the table.
    static SQR_DIR GetReverseSQR(SQR_DIR dir);
    static SQR_DIR GetRightSQR(SQR_DIR dir);
    static SQR_DIR GetLeftSQR(SQR_DIR dir);
    static SQR_DIR GetTopRightSQR(SQR_DIR dir);
    static SQR_DIR GetTopLeftSQR(SQR_DIR dir);
    static SQR_DIR GetDROPtoSQR(DROP_DIR dir);
    static SQR_DIR GetDropToReverseSQR(DROP_DIR dir);
    static SQR_DIR GetDropToRightSQR(DROP_DIR dir);
    static SQR_DIR GetDropToLeftSQR(DROP_DIR dir);
    static SQR_DIR GetDropToBottomRightSQR(DROP_DIR dir);
    static SQR_DIR GetDropToBottomLeftSQR(DROP_DIR dir);
    static DROP_DIR Conveyer_DIRToDrop_DIR(ConveyerBeltDir dir);

    // Upper bound on the steps of every walk along drop directions (a ring of cells feeding each other ends).
    static constexpr int MaxWalkSteps = 81;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // The cells of the board in index order (empty without a stage driver).
    const std::vector<Board*>& Cells() const;
    bool InList(const std::vector<Board*>& list, const Board* bd) const;
    bool InList(const BoardSet& set, const Board* bd) const { return set.contains(bd); }
    bool IsRefused(const AutoMatchData& d) const;
    // A uniformly drawn candidate that was not refused; -1 when none is left.
    int RandomPick() const;
    // Takes the picked candidate out of the list into m_Played.
    const AutoMatchData* TakePick(int index);
    // The jelly monster of the last weight pass, when it is still that piece and full.
    JellyMon* FullJellyMon() const;
    // Drops the full jelly monster onto the cell at board-list `index` with the instant landing.
    void DropFullJellyMon(int index);
    int BestBy(int32_t AutoMatchData::*field) const;

    // While the candidates of the real board are listed (the board does not change meanwhile): each cell's
    // matchable colour, -1 for a cell without a matchable piece.
    std::array<int8_t, MatchDefine::CellCount> m_MatchColors{};
    bool m_MatchColorsKept = false;
    void KeepMatchColors();

    VirtualBoard m_Virtual;
    std::vector<std::pair<const Item*, const Item*>> m_Refused;
    AutoMatchData m_Played;
};
