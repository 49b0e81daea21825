#include "engine/MissionManager.h"

#include "core/data/Stage.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "ui/UI_ThreeMatch.h"

MissionManager* MissionManager::Instance() {
    if (!m_Instance) {
        if (platform::GameObject* go = platform::Scene::Current().Find("MissionManager"))
            m_Instance = go->GetComponent<MissionManager>();
    }
    return m_Instance;
}

void MissionManager::Awake() { m_Instance = this; }

void MissionManager::OnDestroy() {
    if (m_Instance == this) m_Instance = nullptr;
}

void MissionManager::Start() {
    Matchmgr = MatchManager::Instance();
    MatchUI = UI_ThreeMatch::Instance;
}

void MissionManager::MissionSetting(Stage* stage) {
    m_FailType = FailType::None;
    IsTimeBombOver = false;
    TimeBombOver = nullptr;
    CSD = stage;
    MoveLimitInit();
    if (UI_ThreeMatch::Instance) UI_ThreeMatch::Instance->ScoreUIInit();
    List_MsInfo_PC.clear();
    List_MsInfo_UI.clear();
    if (stage) {
        List_MsInfo_PC = stage->missionInfo;
        List_MsInfo_UI = stage->missionInfo;
    }
}

void MissionManager::MoveLimitInit() {
    if (CSD && UI_ThreeMatch::Instance) UI_ThreeMatch::Instance->MoveLimitSetting(CSD->limit_Move);
}

void MissionManager::MoveAddCnt(MoveAddType type, int add) {
    m_MoveAddtype = type;
    if (!CSD) return;
    CSD->limit_Move += add;
    if (UI_ThreeMatch::Instance) UI_ThreeMatch::Instance->MoveLimitSetting(CSD->limit_Move);
}

// Temporary food rule: no food piece until the food goal's rule lands.
bool MissionManager::CreatFoodItem(Board* /*bd*/, bool /*istop*/) { return false; }
