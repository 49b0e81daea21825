/*
 * Sets up a stage scene with popup slots, the map's node keeper and adverts, and gives tests short
 * calls to drive it. SetUp clears the static services and routes before it builds the scene, and
 * TearDown clears them again, so callbacks set by one test don't reach the next. A test usually
 * calls Played to put a stage and score in play, Open to push a popup and let it arrive, and
 * FinishClose after pressing its close button.
 */
#pragma once
#include <memory>
#include <string>

#include "core/data/Stage.h"
#include "core/display/LocalizedLabels.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "economy/ads/AdManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "engine/MatchManager.h"
#include "platform/object/GameObject.h"
#include "platform/widgets/UILabel.h"
#include "platform/widgets/UILocalization.h"
#include "support/StageFixture.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/popups/PopupAnimations.h"
#include "ui/popups/PopupSlots.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/result/GameResultPop.h"
#include "ui/result/ResultMapProgress.h"

// A stage scene whose popup slots are built from their layouts, with the map's node keeper and the local advert
// provider: what a player meets around a stage.
class StageFlowFixture : public StageFixture {
protected:
    void SetUp() override {
        StageFixture::SetUp();
        TableDataManager::currentLanguage = TableDataManager::Language::EN;
        TableDataManager::Load_LocalizingTable();
        LocalizedLabels::Install();
        Popup_Manager::services = {};
        GameResultPop::services = {};
        ResultMapProgress::Reset();
        std::string error;
        // A failed build ends SetUp here with the reason printed, and map and ads stay null.
        ASSERT_TRUE(PopupSlots::Build(popups, MakeObject("UI")->transform(), &error)) << error;
        map = MakeObject("StageItemManager")->AddComponent<StageItemManager>();
        LocalAdProvider::Reset();
        AdManager::routes = {};
        auto* provider = MakeObject("LocalAdProvider")->AddComponent<LocalAdProvider>();
        ads = MakeObject("AdManager")->AddComponent<AdManager>();
        ads->AdManagers = {provider};
        ads->InterAdManagers = {provider};
        data().MyItemCnt = {0, 0, 0};
        Step();
    }
    void TearDown() override {
        Popup_Manager::services = {};
        GameResultPop::services = {};
        AdManager::routes = {};
        LocalAdProvider::Reset();
        StageFixture::TearDown();
        platform::UILocalization::SetSource({}, {});
        TableDataManager::ResetStatics();
    }
    GameData& data() const { return *game->m_GameData; }
    // The stage in play as the result reads it: its number, the score reached and its star thresholds.
    void Played(int stage, int score, int64_t star2 = 1000, int64_t star3 = 2000) {
        driver->m_StageIndex = stage;
        driver->GameScore = score;
        driver->m_CSD = std::make_unique<Stage>();
        driver->m_CSD->scoreStar2 = star2;
        driver->m_CSD->scoreStar3 = star3;
        // The map counts stages from 0 and the driver from 1: stage 25 is stored here as 24.
        map->nowplaystage = stage - 1;
    }
    // Popup_Push takes no argument, so popup_index has to name the slot before the call.
    void Push(int slot) {
        popups->popup_index = slot;
        popups->Popup_Push();
    }
    // Steps a little past ParentsDelay, so a popup that waits for its parents has had time to
    // open.
    void Open(int slot) {
        Push(slot);
        StepSeconds(Popup_Manager::ParentsDelay + 0.05f);
    }
    bool Shown(int slot) const { return popups->IsOpen(slot); }
    template <class T>
    T* Pop(int slot) const { return popups->SlotComponent<T>(slot); }
    GameResultPop* Result() const { return Pop<GameResultPop>(GameResultPop::Slot); }
    static bool Visible(const platform::GameObject* o) { return o && o->activeInHierarchy(); }
    static std::string Text(const platform::UILabel* l) { return l ? l->text() : "<none>"; }
    void FinishClose() { StepSeconds(PopupAnimations::CloseSeconds + 0.05f); }

    StageItemManager* map = nullptr;
    AdManager* ads = nullptr;
};
