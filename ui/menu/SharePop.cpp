/*
 * Both exits close the popup through Parent_Pop's ComeBackGame. The share button also hides the
 * icon through the static hideShareIcon hook, then marks the share as done in the loaded save and
 * in the preferences.
 */
#include "ui/menu/SharePop.h"

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/popups/Parent_Pop.h"

namespace {
// The replay close: here it only closes the popup.
void ReplayClose(platform::Component* pop) {
    if (auto* closer = pop->GetComponent<Parent_Pop>()) closer->ComeBackGame();
}
}  // namespace

void SharePop::ButtonClick() {
    ReplayClose(this);
    // The hook is empty until someone sets it, and calling an empty std::function would throw.
    if (hideShareIcon) hideShareIcon();
    if (GameManager* gm = GameManager::Instance(); gm && gm->m_GameData) gm->m_GameData->sharechk = true;
    SecurityPlayerPrefs::SetBool("sharechk", true);
}

void SharePop::ExitClick() { ReplayClose(this); }

void SharePop::Bind(platform::UIBinder& b) {
    if (auto* share = b.Get<platform::UIButton>("ShareButton")) share->onClick.push_back([this] { ButtonClick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { ExitClick(); });
}
