#include "ui/map/OpenGoldBox.h"

#include "core/sound/SoundManager.h"
#include "platform/object/GameObject.h"
#include "platform/time/WaitFor.h"
#include "ui/GameManager.h"
#include "ui/popups/Popup_Manager.h"

void OpenGoldBox::OnEnable() { StartCoroutine(Co_Show()); }

platform::Routine OpenGoldBox::Co_Show() {
    if (SoundManager* sound = SoundManager::Instance()) sound->PlayEffect(Sound);
    if (GameManager* gm = GameManager::Instance()) gm->m_isTouch = false;
    co_await platform::WaitSeconds(HoldTime);
    // Touch comes back first: the popup framework holds it again until the gift is on screen.
    if (GameManager* gm = GameManager::Instance()) gm->m_isTouch = true;
    Popup_Manager::PushSlot(SlotGoldGift);
    gameObject()->SetActive(false);
}
