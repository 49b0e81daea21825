/*
 * Gives the stage-flow popups access to the managers with the null checks in one place, so a call
 * does nothing, or returns null, when a manager is absent. LeaveStage() does the most: it sets the
 * map's flags by whether a new stage was cleared, then deals with the interstitial.
 */
#include "ui/popups/StageFlowCommon.h"

#include "core/save/GameData.h"
#include "core/sound/SoundManager.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Child_Pop.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"

// The pointer is borrowed; GameManager keeps ownership.
GameData* StageFlow::Save() {
    GameManager* gm = GameManager::Instance();
    return gm ? gm->m_GameData.get() : nullptr;
}

void StageFlow::Show(platform::GameObject* o, bool on) {
    if (o) o->SetActive(on);
}

void StageFlow::Sound(std::string_view clip) {
    if (SoundManager* s = SoundManager::Instance()) s->PlayEffect(clip);
}

void StageFlow::Open(int slot) { Popup_Manager::PushSlot(slot); }

void StageFlow::EndNotCleared() {
    if (MatchManager* mm = MatchManager::Instance()) mm->Analytics_GameEnd(false);
}

void StageFlow::LeaveStage() {
    GameManager* gm = GameManager::Instance();
    StageItemManager* map = StageItemManager::Instance;
    if (gm && gm->newstageclear) {
        if (map) map->playExitchk = true;
    } else {
        if (gm) gm->playquitchk = true;
        if (map) map->nextplaychk = false;
    }
    // addisplaychk() is the stricter test: adddisplaysetting() alone would also let a reward-point
    // member through before node 10.
    if (Popup_Manager* pm = Popup_Manager::INSTANCE; pm && pm->addisplaychk()) pm->adddisplaysetting();
}

Parent_Pop* StageFlow::ParentOf(const platform::Component* c) { return c->GetComponent<Parent_Pop>(); }
Child_Pop* StageFlow::ChildOf(const platform::Component* c) { return c->GetComponent<Child_Pop>(); }
