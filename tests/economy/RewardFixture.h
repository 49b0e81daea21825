#pragma once
#include <vector>

#include "core/table/TableDataManager.h"
#include "economy/ads/AdManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "economy/time/TimeManager.h"
#include "services/FirebaseManager.h"
#include "ui/popups/PopupFixture.h"

// The popup slots with a rewarded-advert provider (ready, granting), the reward tables loaded, and the gold the
// popup framework pays on close collected instead of counted on a map.
class RewardFixture : public PopupFixture {
protected:
    void SetUp() override {
        PopupFixture::SetUp();
        LocalAdProvider::Reset();
        AdManager::routes = {};
        provider = MakeObject("LocalAdProvider")->AddComponent<LocalAdProvider>();
        ads = MakeObject("AdManager")->AddComponent<AdManager>();
        ads->AdManagers = {provider};
        TableDataManager* tables = TableDataManager::Instance();
        tables->Load_FreeCoinReward();
        tables->Load_DailyReward();
        Popup_Manager::services.addMapGold = [this](int gold) { mapGold.push_back(gold); };
        Popup_Manager::services.dailySetting = [this] { ++dailySettings; };
        FirebaseManager::Instance().ClearSentEvents();
        gm->SetGameState(GAMESTATE::WorldMap);
        Step();
    }
    void TearDown() override {
        AdManager::routes = {};
        LocalAdProvider::Reset();
        TimeManager::FreeCoinDisplay = nullptr;
        TimeManager::FreeCoinTimeDisplay = nullptr;
        PopupFixture::TearDown();
    }
    static void Adverts(bool ready, LocalAdProvider::Outcome outcome = LocalAdProvider::Outcome::Grant) {
        LocalAdProvider::Configure({.rewardReady = ready, .rewardOutcome = outcome});
    }
    // Every daily row the same, so the draw is known.
    static void DailyRows(DailyReward row) {
        TableDataManager::Instance()->m_DailyReward.assign(11, row);
    }
    int Events(const std::string& location) const {
        int n = 0;
        for (const AnalyticsEvent& e : FirebaseManager::Instance().SentEvents()) n += e.textValue == location;
        return n;
    }

    AdManager* ads = nullptr;
    LocalAdProvider* provider = nullptr;
    std::vector<int> mapGold;
    int dailySettings = 0;
};
