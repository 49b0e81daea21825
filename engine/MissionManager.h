#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "core/data/MissionInfo.h"
#include "engine/enums/FailType.h"
#include "platform/object/Component.h"

class Board;
class Item;
namespace platform {
class GameObject;
}
class MatchManager;
class UI_ThreeMatch;
struct Stage;

// The goal keeper: the stage's goals and move limit.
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
    Item* TimeBombOver = nullptr;
    FailType m_FailType = FailType::None;
    MoveAddType m_MoveAddtype = MoveAddType::None;

    // Prepares the stage's goals and moves and resets the move and score displays.
    void MissionSetting(Stage* stage);
    // Shows the moves left.
    void MoveLimitInit();
    // Records why, adds `add` moves at once and shows the new count.
    void MoveAddCnt(MoveAddType type, int add);
    // Creates a food piece falling into bd when the food goal wants one there (istop: a chain head); true when it
    // did. Temporary: never creates one until the food rule lands.
    virtual bool CreatFoodItem(Board* bd, bool istop);
    // Bonus time: shows `remain` as the moves still to convert.
    void ApplyOfBonusTime(int remain);

    // Goal operations the pieces and the turn steps call (minimal forms until the goal rules land).
    // Counts one goal piece of that family and kind reported by `target`.
    void MissionApply(platform::GameObject* target, MissionType type, MissionKind kind);
    // Raises the first goal of that kind by `cnt`.
    void MissionPlusCount(MissionType type, MissionKind kind, int cnt);
    // The count of the first goal of that kind; 0 when there is none.
    int GetMissionLeftCnt(MissionType type, MissionKind kind) const;
    // Every goal is met (also with no goals).
    bool CheckMissionClear() const;
    // The stage is lost (an expired time bomb, or no moves left); records the reason.
    bool CheckMissionFail();
    // Plays the fail presentation, then calls `complete`.
    void MissionFailAnimation(std::function<void()> complete);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline MissionManager* m_Instance = nullptr;
};
