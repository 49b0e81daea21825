#pragma once
#include <string>
#include <vector>

#include "platform/math/Vector3.h"
#include "platform/object/Component.h"
#include "platform/object/Ref.h"
#include "platform/time/Routine.h"

namespace platform {
class GameObject;
class ParticleSystem;
}  // namespace platform
class MotionPath;
class StageItem;

// The world map's stage nodes and the player's place on them: builds one node per stage on the roads' stage
// points, shows each node's stars, goal-family icon and gold box, places the truck and the world camera, keeps
// which sections are shown, and after a newly cleared frontier stage plays the advance: stars, gold box, the
// truck's drive to the next node and the next stage. Positions on the map are 0-based (node n is stage n + 1).
class StageItemManager : public platform::Component {
public:
    static inline StageItemManager* Instance = nullptr;

    // Offsets of the truck over a node (world units): after a new clear, otherwise, and on a recentre's x.
    static constexpr platform::Vector3 TruckOffsetNewClear{0.005f, 0.23f, 0};
    static constexpr platform::Vector3 TruckOffset{0.005f, 0.15f, 0};
    static constexpr float TruckRecentreX = 0.02f;
    static constexpr platform::Vector3 ArrivalNudge{0.02f, 0.15f, 0};
    // The camera over the first nodes of the map, and above the truck elsewhere.
    static constexpr float CameraStartY = -0.2f;
    static constexpr float CameraAboveTruck = 0.2f;
    static constexpr int CameraStartStages = 3;
    // The truck-position button shows when the truck is this far (map units) from the camera's centre.
    static constexpr float TruckButtonDistance = 600.f;
    // Map units per world unit (the sections' scale is its inverse).
    static constexpr float MapUnits = 100.f;
    static constexpr float CheckInterval = 0.2f;
    static constexpr float StarInterval = 0.3f;
    static constexpr float DrivePause = 0.2f;
    static constexpr float DriveExtraStep = 0.02f;
    static constexpr float ArrivalWait = 0.7f;
    static constexpr platform::Vector3 ArrivalEffectOffset{0, -0.1f, 0};
    static constexpr platform::Vector3 GoldBoxOffset{0, -115.f, 0};
    static constexpr int SlotGateWay = 11;
    static constexpr const char* LockedIcon = "g0";

    // ---- Scene data ----
    // One road per map part, in order, and the section of scenery each part's nodes sit under.
    std::vector<platform::Ref<MotionPath>> motionPath;
    std::vector<platform::Ref<platform::GameObject>> part;
    // The clouds that cover a part while it is locked, by part.
    std::vector<platform::Ref<platform::GameObject>> partClouds;
    platform::Ref<platform::GameObject> Character;
    platform::Ref<platform::GameObject> worldmap;
    platform::Ref<platform::ParticleSystem> arrivedeffect;

    // ---- Built from the roads ----
    // Stage points per road, and the number of stage nodes (each road's last stage point is its junction).
    std::vector<int> StageCount;
    int MaxStage = 0;

    // ---- Position and advance state ----
    int CurrentPart = 0;
    int CurrentStage = 0;
    int TotalnowStage = 0;
    int nowplaystage = 0;
    int nowPart = 0;
    std::vector<platform::Ref<StageItem>> TotalStage;
    std::vector<platform::Ref<StageItem>> GoldBoxStage;
    std::vector<platform::Ref<StageItem>> GateWayStage;
    bool nextplaychk = false;
    bool playExitchk = true;
    bool laststagechk = false;
    int rewardstar = 0;
    bool stagestarchange = false;
    bool goldboxchk = false;
    int Gold = 0;
    int NeedStar = 0;
    bool stageclickchk = false;
    bool carportclick = false;

    // Builds StageCount, each road's stage-point indices and MaxStage (also done when the object first runs).
    void PathSetting();
    // Loads the position from the save model and builds the map.
    void Init();
    // The map build: nodes, icons, stars, gold boxes and the part-end correction.
    void StageSetting();
    void MyPostionSetting();
    void EnterWorldMap();
    // Recentres the truck and the camera on the frontier node.
    void returnmypostion();
    // Lights `cnt` stars on the node just played (animated), then goes on with the advance when it is due.
    void StageSartSetting(int cnt);
    void GoldBoxAchive();
    // Starts the truck's drive to the next node unless the frontier is the map's last stage.
    void NextStageMove();
    void CharactermoveStart();
    void NextStagePlay();
    void DirNextStage();
    void laststageitemhck();
    bool isMaxStage(int i) const { return i == MaxStage; }
    int getExistStageItemIndex(int i) const { return i < MaxStage - 1 ? i : MaxStage - 1; }
    // True when the next stage is open; opens the gate popup (false) when a gate asks for more stars.
    bool GateWayChk();
    void CloudSetting() {}
    void MyDirSetting() {}
    platform::Routine WorldMapPostionchk();

    // The node of map position n, or null.
    StageItem* Node(int n) const;
    // The world camera's object, or null.
    static platform::GameObject* CameraObject();
    // The icon of a stage's goal family ("button0" …), or empty when the world record lacks the stage.
    static std::string IconOf(int stage);
    // The stage-point control index of road `p`'s k-th stage point.
    int ControlIndex(int p, int k) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CurrentStageSetting();
    void PlaceTruckAtNode(int n, const platform::Vector3& offset);
    void PlaceCamera(bool followTruck);
    void PartDisplay();
    void CloudCover();
    void StopArrivalEffect();
    void TruckButtonCheck();
    void StorePosition() const;
    platform::Routine PartSetting(bool loop);
    platform::Routine mytruckpostionsetting();
    platform::Routine StarDisplayThenAdvance(StageItem* item);
    platform::Routine moveCharacter();
    bool pathsBuilt = false;
};
