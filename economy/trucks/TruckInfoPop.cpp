/*
 * Init chooses the backdrop from the map part and decides whether the no-bonus label shows. The
 * grade is an input: Init reads truckGrade as it stands, 0 by default, so it has to be set
 * beforehand.
 */
#include "economy/trucks/TruckInfoPop.h"

#include "core/table/TableDataManager.h"
#include "economy/trucks/TruckTexts.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "services/bridge/GeneralShare.h"
#include "ui/StageItemManager.h"

void TruckInfoPop::Bind(platform::UIBinder& b) {
    BindShared(b);
    bg = b.Get<platform::UISprite>("bg");
    firsttrucklabel = b.Get<platform::UILabel>("firsttrucklabel");
    if (auto* share = b.Get<platform::UIButton>("ShareButton")) share->onClick.push_back([this] { buttonclick(); });
    if (auto* close = b.Get<platform::UIButton>("CloseButton")) close->onClick.push_back([this] { BackButtonClick(); });
}

void TruckInfoPop::Init() {
    const StageItemManager* map = StageItemManager::Instance;
    // Part 0, also taken without a map manager, gives "Theme1"; part 2 gives "Theme3".
    if (bg) bg->SetSpriteName(BackdropOf(map ? map->CurrentPart : 0));
    const FoodTruckinfo* row = RowOf(truckGrade);
    // A grade outside the table counts as having no bonus, so the label shows then too.
    const bool noBonus = !row || TruckTexts::InfoRows(*row).empty();
    if (firsttrucklabel) {
        firsttrucklabel->gameObject()->SetActive(noBonus);
        firsttrucklabel->SetText(TableDataManager::GetLocalizeText(TruckTexts::FirstTruckText));
    }
}

void TruckInfoPop::buttonclick() { GeneralShare().shareText("MyGameApp", "Message"); }
