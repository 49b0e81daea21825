/*
 * Builds the map's nodes from the roads and the save, and keeps the player's position in step with
 * both. PathSetting counts the stage points of each road; Init then loads part and stage from the
 * save model, turns them into one map-wide node number and has StageSetting rebuild the nodes.
 * CurrentPart, CurrentStage and TotalnowStage describe the same frontier and have to change
 * together, after which StorePosition writes the first two back. The counts must exist before the
 * nodes are built, so Init and StageSetting call PathSetting themselves if it has not run yet.
 */
#include "ui/StageItemManager.h"

#include <algorithm>
#include <string>

#include "core/data/WorldData.h"
#include "core/enums/MissionType.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/object/Templates.h"
#include "platform/object/Scene.h"
#include "platform/object/Transform.h"
#include "platform/render/Camera.h"
#include "ui/GameManager.h"
#include "ui/map/MotionPath.h"
#include "ui/map/StageItem.h"
#include "ui/popups/Popup_Manager.h"

using platform::GameObject;
using platform::Vector3;

namespace {
constexpr const char* PartKey = "CurrenPart";
constexpr const char* StageKey = "CurrentStage";
}  // namespace

void StageItemManager::Awake() { Instance = this; }

void StageItemManager::Start() {
    // Init may have run before Start and built the paths already.
    if (!pathsBuilt) PathSetting();
}

void StageItemManager::OnDisable() { StopAllCoroutines(); }

void StageItemManager::OnDestroy() {
    // Clears the pointer only if it still refers to this object, so a manager that has since taken
    // its place stays registered.
    if (Instance == this) Instance = nullptr;
}

// Marks a control point as a stage point when its z is exactly 0; points with another z only shape
// the road. A missing road still gets a count of 0, which keeps StageCount aligned with motionPath
// by index.
void StageItemManager::PathSetting() {
    pathsBuilt = true;
    StageCount.clear();
    int sum = 0;
    for (const platform::Ref<MotionPath>& ref : motionPath) {
        int count = 0;
        if (MotionPath* path = ref.Get()) {
            path->stageindex.clear();
            for (size_t c = 0; c < path->controlPoints.size(); ++c)
                if (path->controlPoints[c].z == 0.f) path->stageindex.push_back(static_cast<int>(c));
            count = static_cast<int>(path->stageindex.size());
        }
        StageCount.push_back(count);
        sum += count;
    }
    // Each road's junction is counted in sum but gets no node. Roads with 5 and 4 stage points
    // give 9 - 2 = 7 nodes, numbered 0 to 6.
    MaxStage = sum - static_cast<int>(motionPath.size());
}

// Returns -1 for an unknown part, a missing road or a k out of range, so callers test for a
// negative value before using the result.
int StageItemManager::ControlIndex(int p, int k) const {
    if (p < 0 || p >= static_cast<int>(motionPath.size())) return -1;
    const MotionPath* path = motionPath[static_cast<size_t>(p)].Get();
    if (!path || k < 0 || k >= static_cast<int>(path->stageindex.size())) return -1;
    return path->stageindex[static_cast<size_t>(k)];
}

StageItem* StageItemManager::Node(int n) const {
    if (n < 0 || n >= static_cast<int>(TotalStage.size())) return nullptr;
    return TotalStage[static_cast<size_t>(n)].Get();
}

GameObject* StageItemManager::CameraObject() {
    const GameManager* gm = GameManager::Instance();
    platform::Camera* cam = gm ? gm->WorldCamera.Get() : nullptr;
    return cam ? cam->gameObject() : nullptr;
}

// The world record is keyed by the 1-based stage number written as text, so callers pass node
// number + 1.
std::string StageItemManager::IconOf(int stage) {
    const GameManager* gm = GameManager::Instance();
    if (!gm || !gm->m_WorldData) return {};
    const MissionType* family = gm->m_WorldData->m_DicMissionType.Find(std::to_string(stage));
    if (!family) return {};
    switch (*family) {
        case MissionType::OrderN:
        case MissionType::OrderS: return "button0";
        case MissionType::Wafer: return "button1";
        case MissionType::Food: return "button2";
        case MissionType::Bear: return "button3";
        case MissionType::IceCream: return "button4";
        case MissionType::Jam: return "button5";
        case MissionType::Stele: return "button6";
    }
    return "button0";
}

// Call this after the save model has been replaced, to bring the map in line with it. If a
// GameManager exists, its m_GameData must be set, as it is read without a check.
void StageItemManager::Init() {
    if (!pathsBuilt) PathSetting();
    if (const GameManager* gm = GameManager::Instance()) {
        CurrentPart = gm->m_GameData->CurrentPart;
        CurrentStage = gm->m_GameData->CurrentStage;
    }
    TotalnowStage = CurrentStage;
    for (int p = 0; p < CurrentPart && p < static_cast<int>(StageCount.size()); ++p)
        TotalnowStage += StageCount[static_cast<size_t>(p)] - 1;
    StopArrivalEffect();
    stagestarchange = false;
    playExitchk = false;
    StageSetting();
}

void StageItemManager::StageSetting() {
    // A negative part leaves the existing nodes as they are.
    if (CurrentPart < 0) return;
    if (!pathsBuilt) PathSetting();
    GameManager* gm = GameManager::Instance();
    // These lists refer to nodes that are destroyed just below, so they are emptied together with
    // TotalStage.
    GoldBoxStage.clear();
    GateWayStage.clear();
    for (const platform::Ref<StageItem>& node : TotalStage)
        if (StageItem* item = node.Get()) platform::Destroy(item->gameObject());
    TotalStage.clear();

    const TableDataManager* tables = TableDataManager::Instance();
    int n = 0;
    for (size_t i = 0; i < motionPath.size(); ++i) {
        const MotionPath* path = motionPath[i].Get();
        // A part lacking its road, stage points or section gets no nodes, and n does not advance
        // for it.
        if (!path || StageCount[i] == 0 || i >= part.size() || !part[i].Get()) continue;
        const Vector3 offset = path->transform()->localPosition();
        // Stops before the last control point, the junction, which gets no node.
        for (size_t c = 0; c + 1 < path->controlPoints.size(); ++c) {
            const Vector3& point = path->controlPoints[c];
            if (point.z != 0.f) continue;
            GameObject* copy = platform::Instantiate(StageItem::TemplateName, part[i]->transform());
            StageItem* item = copy ? copy->GetComponent<StageItem>() : nullptr;
            if (!item) return;
            copy->transform()->SetLocalPosition(point + offset);
            item->SetStageNumber(n);
            item->stagePart = static_cast<int>(i);
            item->StageNumberSetting();
            const int stage = n + 1;
            const int best = gm ? gm->m_GameData->GetBestStarCount(stage) : 0;
            // A gold box appears only on the frontier or beyond it, and only while the stage has
            // no stars, so a stage already cleared does not offer its box again. The first table
            // row for the stage wins.
            if (n >= TotalnowStage && best == 0 && tables) {
                for (const ::GoldBoxStage& row : tables->m_GoldBoxStage) {
                    if (row.stage != stage) continue;
                    item->gold = row.gold;
                    item->GoldBoxSetting();
                    GoldBoxStage.emplace_back(item);
                    break;
                }
            }
            std::string icon = IconOf(stage);
            // The frontier itself (n equal to TotalnowStage) counts as open; only nodes after it
            // get the locked icon.
            if (n > TotalnowStage) {
                if (icon.empty()) platform::Log::Info("item.StageNumber: " + std::to_string(n));
                icon = LockedIcon;
            } else {
                if (best > 0) item->stagestarsetting(best);
                if (icon.empty()) {
                    platform::Log::Error("the world record has no stage " + std::to_string(stage));
                    // An open stage missing from the record borrows the icon of stage 1, or
                    // button0 if that is missing too.
                    icon = IconOf(1).empty() ? "button0" : IconOf(1);
                }
            }
            item->BGSetting(icon, false);
            copy->transform()->SetLocalScale(Vector3::one());
            copy->SetActive(true);
            TotalStage.emplace_back(item);
            ++n;
        }
    }

    // Part-end correction: a cleared frontier on the last node of its part moves the frontier into the next part.
    const StageItem* frontier = Node(TotalnowStage);
    const int parts = static_cast<int>(StageCount.size());
    // Covers a save whose frontier stage has stars although the position never moved on. With 5
    // stage points the part has nodes 0 to 3: at CurrentStage 3, 3 + 1 >= 4 holds, so the frontier
    // becomes stage 0 of the next part. The last part is excluded because nothing follows it.
    if (frontier && frontier->acquiredStar() > 0 && CurrentPart < parts - 1 &&
        CurrentStage + 1 >= StageCount[static_cast<size_t>(CurrentPart)] - 1) {
        ++TotalnowStage;
        CurrentStageSetting();
        if (StageItem* next = Node(TotalnowStage)) {
            const std::string icon = IconOf(TotalnowStage + 1);
            next->BGSetting(icon.empty() ? LockedIcon : icon, false);
        }
        StorePosition();
    }
    CloudCover();
}

// Moves to the first stage of the next part. The caller must have raised TotalnowStage already,
// since the truck is placed by that number, and must have checked that a next part exists.
void StageItemManager::CurrentStageSetting() {
    ++CurrentPart;
    CurrentStage = 0;
    PlaceTruckAtNode(std::min(TotalnowStage, MaxStage - 1), TruckOffset);
    CloudCover();
}

void StageItemManager::CloudCover() {
    for (size_t i = 0; i < partClouds.size(); ++i)
        if (GameObject* c = partClouds[i].Get()) c->SetActive(static_cast<int>(i) > CurrentPart);
}

// Writes both the preferences and the save model. Init reads the model, so updating the
// preferences alone would bring the old position back on the next rebuild.
void StageItemManager::StorePosition() const {
    SecurityPlayerPrefs::SetInt(PartKey, CurrentPart);
    SecurityPlayerPrefs::SetInt(StageKey, CurrentStage);
    if (GameManager* gm = GameManager::Instance()) {
        gm->m_GameData->CurrentPart = CurrentPart;
        gm->m_GameData->CurrentStage = CurrentStage;
    }
}

void StageItemManager::StopArrivalEffect() {
    if (platform::ParticleSystem* fx = arrivedeffect.Get()) {
        fx->Stop(true);
        fx->gameObject()->SetActive(false);
    }
}

// NextStageMove relies on this flag, which is not updated as the frontier moves; EnterWorldMap
// refreshes it. With MaxStage 7 it turns true at node 6.
void StageItemManager::laststageitemhck() { laststagechk = TotalnowStage >= MaxStage - 1; }

// Looks for a gate on the node after the frontier. Past the last node, or without a gate there,
// the way is open. NeedStar is set before the popup is pushed, and without a game manager a gate
// counts as closed.
bool StageItemManager::GateWayChk() {
    const int next = TotalnowStage + 1;
    if (next >= MaxStage) return true;
    const StageItem* gate = nullptr;
    for (const platform::Ref<StageItem>& ref : GateWayStage)
        if (const StageItem* item = ref.Get(); item && item->StageNumber() == next) gate = item;
    if (!gate) return true;
    NeedStar = gate->NeedStar();
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->m_GameData->MyStar >= NeedStar) return true;
    Popup_Manager::PushSlot(SlotGateWay);
    return false;
}
