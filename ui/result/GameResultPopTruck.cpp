// The result's reward truck: the food truck a stage can win, and its popup.
#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "platform/anim/ParticleSystem.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UISprite.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/GameResultPop.h"

namespace {
// Seconds between TruckWonCheck hiding the truck picture and the popup being pushed.
constexpr float RewardTruckDelay = 0.7f;
constexpr int FullStars = 3;
}  // namespace

// The loop runs to the end, so the last row in table order whose openlevel lies between
// m_rewardtrucklevel and the stage wins. With openlevels 5, 10 and 20, m_rewardtrucklevel 6 and
// stage 12, row 1 is picked.
void GameResultPop::RewardTruckSetting() {
    GameManager* gm = GameManager::Instance();
    const MatchManager* mm = MatchManager::Instance();
    if (!gm || !mm) return;
    const int stage = mm->m_StageIndex;
    // A stage that already had full stars offers no truck again.
    if (stage < gm->m_rewardtrucklevel || beforestarcnt >= FullStars) return;
    const auto& trucks = TableDataManager::Instance()->m_Foodtruck;
    int picked = -1;
    for (size_t i = 0; i < trucks.size(); ++i)
        if (trucks[i].openlevel >= gm->m_rewardtrucklevel && trucks[i].openlevel <= stage) picked = static_cast<int>(i);
    if (picked < 0) return;
    // Stored as soon as a truck is on offer, whether or not it is won.
    gm->rewardTruckgrade = picked;
    if (rewardtruck) {
        rewardtruck->SetActive(true);
        // Trucks are drawn by their grade's number.
        if (auto* picture = rewardtruck->GetComponent<platform::UISprite>()) picture->SetSpriteName(std::to_string(picked));
    }
    truckwon = starcnt == FullStars && rewardstarlist[FullStars - 1] > 0;
    // The truck is handed over here, ahead of the popup, so the grant does not depend on the
    // coroutine finishing.
    if (truckwon && services.addToCarPort) services.addToCarPort(picked);
}

void GameResultPop::TruckWonCheck() {
    // Waits until nowcnt reaches three; truckPopStarted keeps repeated calls from starting a
    // second coroutine.
    if (!truckwon || truckPopStarted || nowcnt < FullStars) return;
    truckPopStarted = true;
    if (rewardtruck) rewardtruck->SetActive(false);
    StartCoroutine(RewardFoodTruck());
}

void GameResultPop::truckgoldplusani() {
    if (!resultskipchk && truckgoldani) truckgoldani->SetActive(true);
}

platform::Routine GameResultPop::RewardFoodTruck() {
    co_await platform::WaitSeconds(RewardTruckDelay);
    if (rewardtruck)
        for (platform::ParticleSystem* p : rewardtruck->GetComponentsInChildren<platform::ParticleSystem>(true)) p->Stop();
    // From here on truckgoldplusani no longer shows the gold animation.
    resultskipchk = true;
    Popup_Manager::PushSlot(Popup_Manager::SlotRewardTruck);
}
