/*
 * Init resets the shared parts, shows the truck of m_randomGrade and starts CO_Reveal, which
 * brings in the rest on a timer. The OK button and the back key both end in Okclick, so the back
 * key can close the popup before the reveal is over. A non-zero m_randombestgrade is the mark that
 * the port's best truck has to change.
 */
#include "economy/trucks/RandomBoxTruckPop.h"

#include "economy/trucks/CarPortManager.h"
#include "economy/trucks/CarPortTruck.h"
#include "platform/anim/Animator.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

void RandomBoxTruckPop::Bind(platform::UIBinder& b) {
    BindShared(b);
    if (auto* ok = b.Get<platform::UIButton>("okbtn")) ok->onClick.push_back([this] { Okclick(); });
}

void RandomBoxTruckPop::Init() {
    ClearRows();
    if (okbtn) okbtn->SetActive(false);
    if (truckinfobg) truckinfobg->SetActive(false);
    StopStars();
    const GameManager* gm = GameManager::Instance();
    ShowTruck(gm ? gm->m_randomGrade : 0);
    if (MyTruck) MyTruck->gameObject()->SetActive(true);
    // A reveal still running from an earlier Init would advance the same effect_index and use up
    // the new one's stars.
    StopAllCoroutines();
    StartCoroutine(CO_Reveal());
}

platform::Routine RandomBoxTruckPop::CO_Reveal() {
    co_await platform::WaitSeconds(FirstWait);
    for (int i = 0; i < Stars; ++i) {
        NextStar();
        co_await platform::WaitSeconds(StarStep);
    }
    // With the three star steps the rows come about 1.3 s after Init (0.5 + 0.3 + 0.5) and the OK
    // button at about 1.5 s.
    co_await platform::WaitSeconds(InfoWait);
    if (truckinfobg) truckinfobg->SetActive(true);
    TruckinfoSetting();
    co_await platform::WaitSeconds(OkWait);
    if (okbtn) okbtn->SetActive(true);
}

void RandomBoxTruckPop::Okclick() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop();
    GameManager* gm = GameManager::Instance();
    if (!gm || !gm->m_randombestgrade) return;
    if (CarPortManager* port = CarPortManager::Instance) {
        if (CarPortTruck* best = port->m_myBestFoodTruck) {
            best->gameObject()->SetActive(true);
            if (best->ani) best->ani->SetBool("TRUCK_CHANGE", true);
        }
        port->MyfoodTruckNameChange();
    }
    // Cleared so that closing a later reveal does not run the change again.
    gm->m_randombestgrade = 0;
}
