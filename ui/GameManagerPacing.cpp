// The two interstitial timers of GameManager: one for the stage-end path, one for pause and resume.
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

namespace {
// Two coroutines each sleep for the wait chosen here and then raise a flag that an interstitial
// may be shown. The wait is 5 seconds when the reward-point check is installed and reports ready,
// otherwise 120; it is read once, when the coroutine starts waiting, so a later change affects
// only the next timer.
float PacingWait() {
    const auto& ready = Popup_Manager::services.rewardPointReady;
    return ready && ready() ? GameManager::AddWaitRewardPointSeconds : GameManager::AddWaitSeconds;
}
}  // namespace

platform::Routine GameManager::AddTimechk() {
    co_await platform::WaitSeconds(PacingWait());
    m_gameresult_add_displaychk = true;
}

platform::Routine GameManager::Add_Display_Time() {
    co_await platform::WaitSeconds(PacingWait());
    m_add_displaychk = true;
}

void GameManager::GameResultAddChk() {
    // Stopping the earlier run keeps a single timer alive; otherwise an old one could raise the
    // flag before the new wait is over.
    StopCoroutine(resultTimer);
    resultTimer = StartCoroutine(AddTimechk());
}

void GameManager::ResumeAdsTimechk() {
    // Lowered first, so the flag stays down for the whole new wait.
    m_add_displaychk = false;
    StopCoroutine(resumeTimer);
    resumeTimer = StartCoroutine(Add_Display_Time());
}
