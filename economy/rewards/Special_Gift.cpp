/*
 * Shows the gold held by the map's StageItemManager and adds it to the save while the popup
 * initialises, not when OK is tapped. Each Init pays again, so it must run once per gift. OK and
 * the back button only dismiss the popup.
 */
#include "economy/rewards/Special_Gift.h"

#include <string>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/util/Saturating.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/map/WorldMapUI.h"
#include "ui/popups/Child_Pop.h"

void Special_Gift::Bind(platform::UIBinder& b) {
    gold_label = b.Get<platform::UILabel>("gold_label");
    title = b.Get<platform::UILabel>("title");
    info = b.Get<platform::UILabel>("info");
    btn = b.Get<platform::UILabel>("btn");
    if (auto* ok = b.Get<platform::UIButton>("OkButton")) ok->onClick.push_back([this] { BackButtonClick(); });
}

void Special_Gift::Init() {
    if (platform::UILabel* t = title.Get()) t->SetTextNumber(TitleText);
    if (platform::UILabel* t = info.Get()) t->SetTextNumber(InfoText);
    if (platform::UILabel* t = btn.Get()) t->SetTextNumber(ButtonText);
    const StageItemManager* map = StageItemManager::Instance;
    // Without a map the label reads "+0" and the total does not change.
    const int gold = map ? map->Gold : 0;
    if (platform::UILabel* t = gold_label.Get()) t->SetText("+" + std::to_string(gold));
    GameManager* gm = GameManager::Instance();
    // The texts are set before this check, so they appear even when there is no save to pay into.
    if (!gm || !gm->m_GameData) return;
    SaturatingAddTo(gm->m_GameData->MyGold, gold);
    // Hands the map the amount just paid, not the new total.
    if (WorldMapUI* controls = WorldMapUI::instance) controls->addmoney = gold;
    SecurityPlayerPrefs::SetInt("MyGold", gm->m_GameData->MyGold);
}

void Special_Gift::BackButtonClick() {
    if (auto* closer = GetComponent<Child_Pop>()) closer->MoveToTop();
}
