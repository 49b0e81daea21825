/*
 * Fills the reward popup and pays it out. Init stores the mission level, then finds the current
 * part's row in the mission gold table and copies its gold and boosters into members. RewardClick
 * pays from those members and not from the table, so Init has to run before the button is tapped.
 * The same tap starts the close, resets the mission level and ends the mission period.
 */
#include "ui/popups/MissionRewardPop.h"

#include <string>

#include "core/display/BoosterIcon.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "core/util/Saturating.h"
#include "economy/time/TimeManager.h"
#include "platform/log/Log.h"
#include "platform/widgets/UIButton.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILayout.h"
#include "platform/widgets/UISprite.h"
#include "ui/StageItemManager.h"
#include "ui/popups/Parent_Pop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StageFlowCommon.h"

namespace {
enum Text : int { Title = 144, Button = 145 };
constexpr const char* LevelKey = "nowmissionlevel";
}  // namespace

void MissionRewardPop::Init() {
    const GameData* gd = StageFlow::Save();
    SecurityPlayerPrefs::SetInt(LevelKey, gd ? gd->NowMissionLevel : 0);
    if (titletxt) titletxt->SetTextNumber(Title);
    if (getbutton) getbutton->SetTextNumber(Button);
    TableDataManager& tables = *TableDataManager::Instance();
    if (tables.m_missiongold.empty()) tables.Load_MissionGold();
    const StageItemManager* map = StageItemManager::Instance;
    // A negative part wraps to a huge unsigned value and fails the range check below, just like a
    // part past the end of the table. Either way the reward stays at zero gold with empty lists.
    const size_t part = static_cast<size_t>(map ? map->CurrentPart : 0);
    rewardgold = 0;
    List_Item.clear();
    List_ItemCnt.clear();
    if (part < tables.m_missiongold.size()) {
        const MissionGold& row = tables.m_missiongold[part];
        rewardgold = row.rewardgold;
        // Kinds with no amount are skipped and the two lists stay aligned by index: amounts 1, 0,
        // 2 give kinds 0 and 2 with counts 1 and 2.
        for (int i = 0; i < 3; ++i)
            if (row.item[static_cast<size_t>(i)] > 0) {
                List_Item.push_back(static_cast<CashItem>(i));
                List_ItemCnt.push_back(row.item[static_cast<size_t>(i)]);
            }
    }
    if (goldtxt) goldtxt->SetText(std::to_string(rewardgold));
    // A wrong number of boosters is only logged; the loops here and in RewardClick stop at the
    // shorter of the list and Shown.
    if (List_Item.size() != Shown) platform::Log::Error("MissionRewardPop: the reward lists other than two boosters");
    for (size_t i = 0; i < Shown; ++i)
        if (List_ItemSprite[i] && i < List_Item.size())
            List_ItemSprite[i]->SetSpriteName(BoosterIcon(static_cast<int>(List_Item[i])));
}

void MissionRewardPop::RewardClick() {
    if (Parent_Pop* closer = StageFlow::ParentOf(this)) closer->MoveToBottom();
    SecurityPlayerPrefs::SetInt(LevelKey, 0);
    // The mission period is over once its reward is taken.
    TimeManager::Instance()->m_missionremaintime = 0;
    GameData* gd = StageFlow::Save();
    if (!gd) return;
    // The level in memory follows the stored one, so the chain's reward is paid once.
    gd->NowMissionLevel = 0;
    // When the service is set it is handed the whole amount; only the fallback changes MyGold and
    // its stored copy here.
    if (Popup_Manager::services.addMapGold) {
        Popup_Manager::services.addMapGold(rewardgold);
    } else {
        SaturatingAddTo(gd->MyGold, rewardgold);
        SecurityPlayerPrefs::SetInt("MyGold", gd->MyGold);
    }
    for (size_t i = 0; i < List_Item.size() && i < Shown; ++i) {
        const auto kind = static_cast<size_t>(List_Item[i]);
        // The saved list may be too short for this kind: kind 2 with an empty list grows it to
        // three zero entries before the addition.
        if (gd->MyItemCnt.size() <= kind) gd->MyItemCnt.resize(kind + 1, 0);
        SaturatingAddTo(gd->MyItemCnt[kind], 1);
        SecurityPlayerPrefs::SetInt("MyItem" + std::to_string(kind), gd->MyItemCnt[kind]);
    }
}

void MissionRewardPop::Bind(platform::UIBinder& b) {
    titletxt = b.Get<platform::UILabel>("titletxt");
    getbutton = b.Get<platform::UILabel>("getbutton");
    goldtxt = b.Get<platform::UILabel>("goldtxt");
    for (size_t i = 0; i < Shown; ++i) List_ItemSprite[i] = b.Get<platform::UISprite>("List_ItemSprite_" + std::to_string(i));
    if (auto* get = b.Get<platform::UIButton>("getbuttonButton")) get->onClick.push_back([this] { RewardClick(); });
}
