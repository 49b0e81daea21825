// StageItemManager: the truck, the camera and which sections are shown.
#include <cmath>

#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/MapScroll.h"
#include "ui/map/StageItem.h"
#include "ui/map/WorldMapUI.h"

using platform::GameObject;
using platform::Vector3;

namespace {
// A margin around the camera within which the second visibility rule keeps sections shown (map units).
constexpr float SectionMargin = 1000.f;

// Moves the camera in height only: x is reset to 0 and z is kept. If a MapScroll exists, its Clamp
// has the last word on the height.
void SetCameraY(float y) {
    GameObject* cam = StageItemManager::CameraObject();
    if (!cam) return;
    if (const MapScroll* scroll = MapScroll::Instance) y = scroll->Clamp(y);
    cam->transform()->SetLocalPosition({0, y, cam->transform()->localPosition().z});
}
}  // namespace

void StageItemManager::PlaceTruckAtNode(int n, const Vector3& offset) {
    GameObject* truck = Character.Get();
    // Node returns null for a number out of range, so on a map without nodes, where callers pass
    // -1, the truck stays where it is.
    const StageItem* node = Node(n);
    if (!truck || !node) return;
    truck->SetActive(true);
    truck->transform()->SetPosition(node->transform()->position() + offset);
}

void StageItemManager::PlaceCamera(bool followTruck) {
    // On stages 0 to 3 of the first part the camera takes a fixed height, whatever followTruck
    // says. Elsewhere it stays put unless told to follow, and then reads the truck's height, so
    // the truck must be placed first.
    if (CurrentPart == 0 && CurrentStage <= CameraStartStages) {
        SetCameraY(CameraStartY);
    } else if (followTruck) {
        if (const GameObject* truck = Character.Get()) SetCameraY(truck->transform()->position().y + CameraAboveTruck);
    }
}

void StageItemManager::MyPostionSetting() {
    const GameManager* gm = GameManager::Instance();
    const bool fresh = gm && gm->newstageclear;
    // After a click flagged by either variable the truck and camera keep their place. carportclick
    // is used up by this call, while stageclickchk is left for other code to clear.
    if (!stageclickchk && !carportclick) {
        PlaceTruckAtNode(std::min(TotalnowStage, MaxStage - 1), fresh ? TruckOffsetNewClear : TruckOffset);
        if (GameObject* root = worldmap.Get()) root->transform()->SetLocalPosition(Vector3::zero());
        PlaceCamera(nextplaychk || nowplaystage == TotalnowStage);
    }
    carportclick = false;
    StopArrivalEffect();
}

void StageItemManager::EnterWorldMap() {
    if (WorldMapUI* ui = WorldMapUI::instance)
        if (GameObject* button = ui->mytruckpostion.Get()) button->SetActive(false);
    StopArrivalEffect();
    laststageitemhck();
    // Without this, every entry would add another pair of endless loops. It also ends a drive
    // still running on this object, so it must come before the new routines start.
    StopAllCoroutines();
    const GameManager* gm = GameManager::Instance();
    if (gm && gm->newstageclear && !playExitchk) {
        // With an advance due, the sections are set just once and the truck button, hidden above,
        // stays hidden because its check is not started.
        StartCoroutine(PartSetting(false));
    } else {
        StartCoroutine(PartSetting(true));
        StartCoroutine(mytruckpostionsetting());
    }
}

// Unlike MyPostionSetting, this ignores the click flags and always asks the camera to follow.
// PartDisplay comes last because it picks the sections by the camera's new height.
void StageItemManager::returnmypostion() {
    const GameManager* gm = GameManager::Instance();
    const bool fresh = gm && gm->newstageclear;
    Vector3 offset = fresh ? TruckOffsetNewClear : TruckOffset;
    offset.x = TruckRecentreX;
    PlaceTruckAtNode(std::min(TotalnowStage, MaxStage - 1), offset);
    if (GameObject* root = worldmap.Get()) root->transform()->SetLocalPosition(Vector3::zero());
    PlaceCamera(true);
    PartDisplay();
}

// Shows the section the camera is in and its direct neighbours. The search stops at the first
// section not below the camera, so part must be ordered from bottom to top. With sections at 0,
// 10, 20 and 30 and the camera at 12, a is 1 and sections 0 to 2 are shown. Below the first
// section a stays 0.
void StageItemManager::PartDisplay() {
    const GameObject* cam = CameraObject();
    if (!cam || part.empty()) return;
    const float y = cam->transform()->localPosition().y;
    int a = 0;
    for (size_t i = 0; i < part.size(); ++i) {
        const GameObject* section = part[i].Get();
        if (!section || !(y > section->transform()->localPosition().y)) break;
        a = static_cast<int>(i);
    }
    for (size_t i = 0; i < part.size(); ++i)
        if (GameObject* section = part[i].Get()) section->SetActive(std::abs(static_cast<int>(i) - a) <= 1);
}

// Without loop the body runs once and the routine ends without waiting.
platform::Routine StageItemManager::PartSetting(bool loop) {
    do {
        PartDisplay();
        if (loop) co_await platform::WaitSeconds(CheckInterval);
    } while (loop);
}

void StageItemManager::TruckButtonCheck() {
    const WorldMapUI* ui = WorldMapUI::instance;
    GameObject* button = ui ? ui->mytruckpostion.Get() : nullptr;
    const GameObject* truck = Character.Get();
    const GameObject* cam = CameraObject();
    if (!button || !truck || !cam) return;
    // World distance is converted to map units first: 6.5 units apart gives 650, above the limit
    // of 600, so the button shows.
    const float apart = std::abs(truck->transform()->position().y - cam->transform()->position().y) * MapUnits;
    button->SetActive(apart > TruckButtonDistance);
}

platform::Routine StageItemManager::mytruckpostionsetting() {
    for (;;) {
        TruckButtonCheck();
        co_await platform::WaitSeconds(CheckInterval);
    }
}

// Chooses sections by distance instead of by neighbour, and sets the same active flags as
// PartDisplay, so running both loops together would make them overrule each other.
platform::Routine StageItemManager::WorldMapPostionchk() {
    for (;;) {
        if (const GameObject* cam = CameraObject()) {
            const float y = cam->transform()->localPosition().y;
            for (size_t i = 0; i < part.size(); ++i) {
                GameObject* section = part[i].Get();
                if (!section) continue;
                const float bottom = section->transform()->localPosition().y;
                // A section reaches up to the start of the next one; the last, or one whose
                // successor is missing, is taken to be 1000 / 100 = 10 units high.
                const float top = i + 1 < part.size() && part[i + 1].Get() ? part[i + 1]->transform()->localPosition().y
                                                                           : bottom + SectionMargin / MapUnits;
                // Keeps a section shown if it overlaps the 10 units above or below the camera. At
                // height 12, a section from 0 to 10 stays (22 > 0 and 2 < 10), while one starting
                // at 30 is hidden.
                section->SetActive(y + SectionMargin / MapUnits > bottom && y - SectionMargin / MapUnits < top);
            }
        }
        co_await platform::WaitSeconds(CheckInterval);
    }
}
