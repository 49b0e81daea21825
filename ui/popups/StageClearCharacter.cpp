/*
 * Carries out the steps of a stage clear that StageClearPop's animation events call in order:
 * drop, text, close. The closing step pops the popup and then picks the next slot from the game
 * mode, the mission flag and the saved mission level.
 */
#include "ui/popups/StageClearCharacter.h"

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/tween/TransformTweens.h"
#include "ui/GamePlayConfig.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StageFlowCommon.h"

void StageClearCharacter::StageClearCharacter_Down() {
    if (auto* ani = GetComponent<platform::Animator>()) ani->SetBool("CHARACTER_DOWN", true);
    // The drop itself: from above into place.
    platform::Transform* t = transform();
    // The resting place is read before the move, as the tween must end there: from y 0 it jumps to
    // 320 and falls back.
    const platform::Vector3 at = t->localPosition();
    t->SetLocalPosition({at.x, at.y + DropHeight, at.z});
    platform::TransformTweens::LocalMoveY(t, at.y, DropSeconds);
}

void StageClearCharacter::StageClearTxt_Ani() {
    StageFlow::Sound("clear");
    StageFlow::Show(clear_ani, true);
    StartCoroutine(Co_ClearText());
}

platform::Routine StageClearCharacter::Co_ClearText() {
    co_await platform::WaitFrame();
    if (!clear_ani) co_return;
    if (auto* ani = clear_ani->GetComponent<platform::Animator>()) ani->Play("stage_clear_clip");
    platform::Transform* t = clear_ani->transform();
    t->SetLocalScale({0.3f, 0.3f, 1});
    platform::TransformTweens::Scale(t, 1.f, 0.25f);
}

void StageClearCharacter::StageClear_Pop() {
    StageFlow::Show(clear_ani, false);
    gameObject()->SetActive(false);
    if (auto* ani = GetComponent<platform::Animator>()) ani->SetBool("CHARACTER_DOWN", false);
    // Popped before the next slot opens, so the follow-up does not stack on top of this popup.
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop(-1);
    if (GamePlayConfig::GameMode != GameMode::Stage) return;
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->m_specialmissionchk) {
        StageFlow::Open(ResultSlot);
        return;
    }
    GameData* gd = StageFlow::Save();
    if (gd) {
        gd->NowMissionLevel += 1;
        SecurityPlayerPrefs::SetInt("nowmissionlevel", gd->NowMissionLevel);
    }
    // Compared after the increment: level 4 opens slot 26 again, level 5 opens slot 27. The flags
    // are cleared afterwards, so the next stage counts as a mission only if play is pressed again.
    StageFlow::Open(gd && gd->NowMissionLevel > MissionLevels ? MissionRewardSlot : SpecialMissionSlot);
    gm->m_specialmissionchk = false;
    gm->m_specialmissionstart = false;
}
