// StageItemManager: the advance after a frontier clear and the starts of the next stage.
#include <algorithm>

#include "core/save/GameData.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/sound/SoundManager.h"
#include "core/util/Saturating.h"
#include "engine/MatchManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/object/Transform.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/GoldBox.h"
#include "ui/map/MotionPath.h"
#include "ui/map/StageItem.h"
#include "ui/popups/Popup_Manager.h"

using platform::GameObject;
using platform::Vector3;

namespace {
constexpr const char* ArrivalSound = "5m";

void SetTouch(bool on) {
    if (GameManager* gm = GameManager::Instance()) gm->m_isTouch = on;
}
}  // namespace

void StageItemManager::StageSartSetting(int cnt) {
    StageItem* node = Node(nowplaystage);
    if (!node) return;
    node->m_nowStar = cnt;
    // The callback looks the manager up again instead of capturing this, so it does nothing if the
    // map is gone by the time the stars have played.
    node->StartCoroutine(node->StarDisplay([] {
        StageItemManager* map = StageItemManager::Instance;
        if (map && map->nextplaychk) map->GoldBoxAchive();
    }));
}

// Opens the frontier's gold box if there is one, otherwise starts the drive. An opened box ends
// the call without moving the truck; a second call no longer finds the box and can go on to the
// drive. MyGold is not changed here, the amount is only left in Gold.
void StageItemManager::GoldBoxAchive() {
    bool opened = false;
    for (auto it = GoldBoxStage.begin(); it != GoldBoxStage.end();) {
        StageItem* item = it->Get();
        if (!item || item->StageNumber() != TotalnowStage) {
            ++it;
            continue;
        }
        goldboxchk = true;
        Gold = item->gold;
        if (GameObject* closed = item->cgoldbox.Get())
            if (GoldBox* box = closed->GetComponent<GoldBox>()) box->openAniSetting();
        opened = true;
        // Opened once: replaying this stage never opens or pays the box again.
        it = GoldBoxStage.erase(it);
    }
    if (opened) return;
    const GameManager* gm = GameManager::Instance();
    const Popup_Manager* popups = Popup_Manager::instance;
    // A waiting rating or ad-free popup holds the drive back.
    const bool pending = (gm && gm->m_ratepopchk) || (popups && popups->addfree_popupchk);
    if (nextplaychk && !pending) NextStageMove();
}

void StageItemManager::NextStageMove() {
    if (laststagechk) return;
    CharactermoveStart();
}

void StageItemManager::CharactermoveStart() { StartCoroutine(moveCharacter()); }

// Drives the truck to the next stage point, then moves the frontier, stores it and, unless
// playExitchk is set, starts the next stage. It works on the part and stage held before the drive,
// so these must not be changed while it runs.
platform::Routine StageItemManager::moveCharacter() {
    if (CurrentPart < 0 || CurrentPart >= static_cast<int>(motionPath.size())) co_return;
    MotionPath* path = motionPath[static_cast<size_t>(CurrentPart)].Get();
    GameObject* truck = Character.Get();
    // From the last node of a part the target is the junction: with 5 stage points and
    // CurrentStage 3, index 4 is still a valid stage point although it has no node.
    const int from = ControlIndex(CurrentPart, CurrentStage), to = ControlIndex(CurrentPart, CurrentStage + 1);
    // These exits come before touch is switched off, so a drive that cannot start leaves input as
    // it was.
    if (!path || !truck || from < 0 || to < 0) co_return;
    if (!path->IsRebuild()) path->Rebuild();
    SetTouch(false);
    const float u0 = path->GetNormalizedUV(from);
    const float delta = path->GetNormalizedUV(to) - u0;
    truck->transform()->SetPosition(path->PointOnNormalizedPath(u0));
    co_await platform::WaitSeconds(DrivePause);
    for (float time = 0; time < 1.f;) {
        // The fixed extra step shortens the drive: at 60 frames a second each step is about 0.017
        // + 0.02 = 0.037, so it ends after 28 frames, under half a second. The min below makes the
        // last step land exactly on the target.
        time += platform::Time::deltaTime() + DriveExtraStep;
        truck->transform()->SetPosition(path->PointOnNormalizedPath(u0 + std::min(time, 1.f) * delta));
        co_await platform::WaitFrame();
    }

    // The frontier moves only once the drive is over, so a drive stopped halfway leaves the
    // position unchanged.
    ++CurrentStage;
    ++TotalnowStage;
    if (StageItem* node = Node(TotalnowStage)) {
        const std::string icon = IconOf(TotalnowStage + 1);
        if (!icon.empty()) node->BGSetting(icon, false);
    }
    if (platform::ParticleSystem* fx = arrivedeffect.Get()) {
        fx->transform()->SetPosition(truck->transform()->position() + ArrivalEffectOffset);
        fx->Show();
    }
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(ArrivalSound);
    co_await platform::WaitSeconds(ArrivalWait);

    StopArrivalEffect();
    truck->transform()->SetPosition(truck->transform()->position() + ArrivalNudge);
    // Reaching the junction means the part is finished: with 5 stage points, CurrentStage 4 moves
    // on to the next part, and CurrentStageSetting puts the truck on its first node.
    if (CurrentStage >= StageCount[static_cast<size_t>(CurrentPart)] - 1 &&
        CurrentPart < static_cast<int>(StageCount.size()) - 1)
        CurrentStageSetting();
    GameManager* gm = GameManager::Instance();
    if (gm) gm->newstageclear = false;
    nextplaychk = false;
    // Stored after the part change, so the saved pair names a real node and not the junction.
    StorePosition();
    // Must come after nextplaychk is cleared, because NextStagePlay sets it again. playExitchk is
    // reset below, so it holds back only one automatic start.
    if (!playExitchk) NextStagePlay();
    if (gm) gm->playquitchk = false;
    playExitchk = false;
    SetTouch(true);
}

void StageItemManager::NextStagePlay() {
    GameManager* gm = GameManager::Instance();
    nextplaychk = true;
    nowPart = CurrentPart;
    // Remembers the node being played, which is where StageSartSetting later lights the stars.
    nowplaystage = TotalnowStage;
    if (!gm) return;
    gm->playquitchk = false;
    gm->SetGameState(GAMESTATE::ThreeMatch);
    gm->GameStart(TotalnowStage + 1, 0);
}

// Advances at once, without the truck's drive: it sets the stars, pays the gold box, moves the
// frontier and starts the next stage.
void StageItemManager::DirNextStage() {
    GameManager* gm = GameManager::Instance();
    if (StageItem* node = Node(nowplaystage)) node->DirachiveStarSetting(rewardstar);
    // Has to run before TotalnowStage is raised, because the box belongs to the stage just
    // cleared. Erasing the entry means it is paid once.
    for (auto it = GoldBoxStage.begin(); it != GoldBoxStage.end();) {
        StageItem* item = it->Get();
        if (!item || item->StageNumber() != TotalnowStage) {
            ++it;
            continue;
        }
        Gold = item->gold;
        if (gm) {
            SaturatingAddTo(gm->m_GameData->MyGold, Gold);
            SecurityPlayerPrefs::SetInt("MyGold", gm->m_GameData->MyGold);
        }
        if (GameObject* closed = item->cgoldbox.Get()) closed->SetActive(false);
        it = GoldBoxStage.erase(it);
    }
    ++CurrentStage;
    ++TotalnowStage;
    // After the last stage TotalnowStage equals MaxStage, one past the final node; the clamp then
    // picks that final node.
    if (StageItem* node = Node(std::min(TotalnowStage, MaxStage - 1))) {
        const std::string icon = IconOf(TotalnowStage + 1);
        if (!icon.empty()) node->BGSetting(icon, false);
    }
    // Same part-end test as after the drive, with the range check that moveCharacter makes at its
    // start.
    if (CurrentPart >= 0 && CurrentPart < static_cast<int>(StageCount.size()) &&
        CurrentStage >= StageCount[static_cast<size_t>(CurrentPart)] - 1 &&
        CurrentPart < static_cast<int>(StageCount.size()) - 1)
        CurrentStageSetting();
    StorePosition();
    nextplaychk = true;
    nowPart = CurrentPart;
    nowplaystage = TotalnowStage;
    if (!gm) return;
    gm->playquitchk = false;
    if (MatchManager* mm = MatchManager::Instance())
        if (GameObject* field = mm->GameField.Get()) field->SetActive(false);
    gm->GameStart(TotalnowStage + 1, 0);
}
