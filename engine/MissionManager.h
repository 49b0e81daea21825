#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "core/data/MissionInfo.h"
#include "core/enums/ItemType.h"
#include "engine/enums/FailType.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

class Board;
class Item;
namespace platform {
class GameObject;
}
class MatchManager;
class UI_ThreeMatch;
struct Stage;

// The goal keeper: the stage's goals (logic counts drop as pieces and layers report themselves, shown counts when
// their pictures arrive), the move limit with its warnings and additions, the food spawns of food goals and the
// goal check's answers.
class MissionManager : public platform::Component {
public:
    // Why moves were last added.
    enum class MoveAddType : int32_t { None = 0, Continue = 1, TruckStat = 2 };

    // The instance; when unset, the component of the scene object named "MissionManager".
    static MissionManager* Instance();

    MatchManager* Matchmgr = nullptr;
    UI_ThreeMatch* MatchUI = nullptr;
    Stage* CSD = nullptr;
    std::vector<MissionInfo> List_MsInfo_PC;
    std::vector<MissionInfo> List_MsInfo_UI;
    std::vector<MissionInfo> List_MsInfo_Food;
    bool IsTimeBombOver = false;
    platform::Ref<Item> TimeBombOver;
    FailType m_FailType = FailType::None;
    MoveAddType m_MoveAddtype = MoveAddType::None;

    // Goals and moves.
    // At most this many goals are played.
    static constexpr int MaxMissions = 4;
    // The move label warns when this many moves are left, and pulses from then on.
    static constexpr int MoveWarningCount = 5;
    // Fly-in sequence numbers run 0 .. OrderSpeedCount - 1 per goal slot.
    static constexpr int OrderSpeedCount = 6;
    std::array<int32_t, MaxMissions> oder_speed{0, 0, 0, 0};
    std::vector<int32_t> list_index;
    bool food_Spawn = false;
    int32_t food_Interval = 0;
    int32_t food_SpawnCnt = 0;

    // Prepares the stage's goals and moves and resets the move and score displays.
    void MissionSetting(Stage* stage);
    // Shows the moves left.
    void MoveLimitInit();
    // Records why, adds `add` moves at once and shows the new count.
    void MoveAddCnt(MoveAddType type, int add);
    // Bonus time: shows `remain` as the moves still to convert.
    void ApplyOfBonusTime(int remain);

    // Counts one goal piece of that family and kind reported by `target` (ignored for a family the stage lacks or a
    // kind without an open goal) and flies its picture to the goal's slot.
    void MissionApply(platform::GameObject* target, MissionType type, MissionKind kind);
    // The same for an uncovered stele (no family test), with the picture of `steletype`.
    void MissionApply_Stele(platform::GameObject* target, MissionType type, MissionKind kind, int steletype);
    // Raises the first goal of that kind by `cnt` in both lists and shows it.
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    // The count of the first goal of that kind; 0 when there is none.
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    // Restarts the fly-in order of every goal slot.
    void SequenceInit();
    // Every goal is met (also with no goals).
    bool CheckMissionClear() const;
    // The stage is lost (an expired time bomb, or no moves left); records the reason.
    bool CheckMissionFail();
    // Plays the fail presentation, then calls `complete`.
    void MissionFailAnimation(std::function<void()> complete);
    // The explosion of an expired time bomb when moves are left (1.3 s), then `complete`; otherwise `complete` at once.
    virtual platform::Routine Co_MissionFailAnimation(std::function<void()> complete);

    // One accepted move: a move used, the warnings at 5 left, the first-play analytics.
    void MoveLimitApply();
    // Per accepted move: the food spawn interval of a food stage.
    void MissionInterval();
    // At a refill of bd (`istop`: from a top spawn line): creates a food piece there when one is due; true when it did.
    virtual bool CreatFoodItem(Board* bd, bool istop);
    // Books one food piece of `type` as spawned.
    void CreatFoodItemApply(ItemType type);
    // The continue offer: 0 to 2 after the moves ran out (5 moves and that continue's pieces), 5 after a time bomb
    // expired (moves topped up to 5, every bomb 5 more); play resumes.
    void ContinueBonus(int continueType);
    // Records why; counts the label up over `add` moves and adds them when the count-up ends.
    void AD_MoveAddCnt(MoveAddType type, int add);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline MissionManager* m_Instance = nullptr;
    // Goals and moves: raised by every stage set-up, so late goal pictures and count-ups of a previous stage do nothing.
    int m_Generation = 0;
    // The first logic goal of `kind` with something left; -1 when none.
    int OpenGoal(MissionKind kind) const;
    // What a goal picture does on arrival at `slot`: the shown count drops by one.
    std::function<void()> ArrivalOf(int slot);
    // The slot's fly-in sequence number, then the next.
    int NextSequence(int slot);
};
