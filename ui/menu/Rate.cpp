/*
 * Both ways out clear m_ratepopchk and close through Child_Pop. Accepting also records that the
 * player has rated, in the manager, the loaded save and the preferences, before it opens the store
 * page.
 */
#include "ui/menu/Rate.h"

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/Settings.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/popups/Child_Pop.h"

namespace {
void ChildClose(platform::Component* pop) {
    if (auto* closer = pop->GetComponent<Child_Pop>()) closer->MoveToTop();
}
}  // namespace

void Rate::moveToRate() {
    if (GameManager* gm = GameManager::Instance()) {
        gm->m_ratechk = true;
        gm->m_ratepopchk = false;
        if (gm->m_GameData) gm->m_GameData->RateRecodeChk = true;
    }
    // Written outside the manager check, so the answer is stored even when no GameManager or
    // loaded save exists to hold it.
    SecurityPlayerPrefs::SetBool("raterecodechk", true);
    platform::UrlOpener::Open("market://details?id=" + platform::Settings::GetString("links.storePackage"));
    ChildClose(this);
}

void Rate::ExitClick() {
    if (GameManager* gm = GameManager::Instance()) gm->m_ratepopchk = false;
    ChildClose(this);
}

void Rate::Bind(platform::UIBinder& b) {
    if (auto* rate = b.Get<platform::UIButton>("RateButton")) rate->onClick.push_back([this] { moveToRate(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { ExitClick(); });
}
