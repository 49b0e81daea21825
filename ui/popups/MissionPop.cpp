/*
 * Shows the goals of a stage in a banner and offers extra moves for an advert. MissioninfoSetting
 * fills the banner; a tap or the back key reaches Click_MissionPop, which starts the fall. When
 * the fall ends, Banner_Pop calls onClosed, and Mission_Pop frees the slot, runs the tutorial
 * check and brings up the banner advert.
 */
#include "ui/popups/MissionPop.h"

#include <string>

#include "core/data/Stage.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/AdManager.h"
#include "engine/MatchManager.h"
#include "engine/MissionManager.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/popups/Banner_Pop.h"
#include "ui/popups/MissionMenu.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StageFlowCommon.h"

namespace {
constexpr int GoalsWord = 43, ExtraMovesWord = 250;
}

void MissionPop::MissioninfoSetting(Stage* stage) {
    Rows.clear();
    // Every row is hidden first, because a previous stage may have used a different one.
    for (MissionMenu* row : missionmenu) StageFlow::Show(row ? row->gameObject() : nullptr, false);
    if (!stage || stage->missionInfo.empty()) {
        platform::Log::Error("MissionPop: the stage has no goals");
        return;
    }
    Rows = stage->missionInfo;
    // Row r holds r + 1 icons, so three goals use row 2. More goals than rows fall to the last
    // row, which shows only the first ones. The empty list was turned away above, so the
    // subtraction cannot wrap below zero.
    const size_t row = std::min(Rows.size(), static_cast<size_t>(MenuRows)) - 1;
    if (MissionMenu* menu = missionmenu[row]) {
        menu->gameObject()->SetActive(true);
        menu->MissionListSetting(Rows);
    }
    if (m_missionLabel) m_missionLabel->SetTextNumber(GoalsWord);
    if (adLabel) {
        std::string text = TableDataManager::GetLocalizeText(ExtraMovesWord);
        // The translated text marks the place of the move count with a three-character "{0}"; a
        // translation without it is shown unchanged.
        if (const size_t at = text.find("{0}"); at != std::string::npos) text.replace(at, 3, std::to_string(_ADMoveCount));
        adLabel->SetText(text);
    }
    // Undoes the hiding and disabling that an earlier display left behind.
    StageFlow::Show(_AdObj, true);
    if (adButton) adButton->SetIsEnabled(true);
}

void MissionPop::Click_MissionPop() {
    // Keeps the player from starting an advert while the banner is already falling.
    if (adButton) adButton->SetIsEnabled(false);
    Popup_Manager* pm = Popup_Manager::INSTANCE;
    if (pm && pm->IsOpen(Popup_Manager::SlotNotice)) pm->Popup_Pop();
    // With a Banner_Pop the end of the animation leads to Mission_Pop; without one nothing would
    // call it, so it is called directly.
    if (auto* banner = GetComponent<Banner_Pop>()) banner->MoveToBottom(Slot);
    else Mission_Pop();
}

void MissionPop::BackButtonClick() {
    StageFlow::Show(_AdObj, false);
    Click_MissionPop();
}

void MissionPop::Click_MoveAdd_AD() {
    if (!AdManager::Instance) return;
    AdManager::Instance->Ad_Show(
        [this](bool granted) {
            if (!granted) return;
            // The offer disappears once it is granted, so it pays out once per display; a refusal
            // leaves it available.
            StageFlow::Show(_AdObj, false);
            if (MissionManager* mission = MissionManager::Instance())
                mission->AD_MoveAddCnt(MissionManager::MoveAddType::None, _ADMoveCount);
        },
        nullptr, AdManager::AdvertPoints);
}

void MissionPop::Mission_Pop() {
    if (Popup_Manager* pm = Popup_Manager::INSTANCE) pm->Popup_Pop(GetComponent<Banner_Pop>() ? Slot : -1);
    if (MatchManager* mm = MatchManager::Instance()) mm->TutorialCheck();
    const GameData* gd = StageFlow::Save();
    // Players who bought out adverts get no banner; a missing save counts as not having done so.
    if (!(gd && gd->AdsFreeChk)) AdManager::ShowBanner(true);
}

void MissionPop::Bind(platform::UIBinder& b) {
    m_missionLabel = b.Get<platform::UILabel>("m_missionLabel");
    _AdObj = b.Object("_AdObj");
    adButton = b.Get<platform::UIButton>("AdButton");
    for (int r = 0; r < MenuRows; ++r) {
        platform::GameObject* row = b.Object("missionmenu_" + std::to_string(r));
        if (!row) continue;
        auto* menu = row->AddComponent<MissionMenu>();
        // Row 2 collects micon_2_0 to micon_2_2 and the matching count labels, which gives the
        // row-to-goal-count match that MissioninfoSetting relies on.
        for (int i = 0; i <= r; ++i) {
            const std::string n = std::to_string(r) + "_" + std::to_string(i);
            menu->miconlist.push_back({b.Get<platform::UISprite>("micon_" + n), b.Get<platform::UILabel>("miconcount_" + n)});
        }
        missionmenu[static_cast<size_t>(r)] = menu;
    }
    adLabel = b.Get<platform::UILabel>("AdLabel");
    if (adButton) adButton->onClick.push_back([this] { Click_MoveAdd_AD(); });
    if (auto* tap = b.Get<platform::UIButton>("BannerButton")) tap->onClick.push_back([this] { Click_MissionPop(); });
    // The banner's fall ends the goal display.
    if (auto* banner = GetComponent<Banner_Pop>()) banner->onClosed = [this] { Mission_Pop(); };
}
