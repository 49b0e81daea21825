/*
 * Prepares the static state that purchase and shop tests share, and puts it back afterwards. SetUp
 * resets the store, clock, adverts and request lists, wires the advert facade to a local provider
 * and loads the tables; the purchase listener is left to AddPurchaser, so a test can reconfigure
 * the store first. Tests reach the results through Gold() and Shop().
 */
#pragma once
#include <chrono>
#include <string>

#include "economy/ads/AdManager.h"
#include "economy/ads/LocalAdProvider.h"
#include "economy/purchase/InAppPurchaser.h"
#include "economy/shop/ShopPop.h"
#include "economy/time/TimeManager.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/GamesService.h"
#include "platform/sdk/Store.h"
#include "services/gameservice/GPGS_Manager.h"
#include "ui/popups/PopupFixture.h"

// The popups with the advert facade, the purchase listener over the local store (prices below) and the clock
// pinned outside hot time.
class ShopFixture : public PopupFixture {
protected:
    void SetUp() override {
        AdManager::routes = {};  // before the shop's popup takes its routes
        PopupFixture::SetUp();
        // The remembered network time and the device clock are statics that outlive a test, so
        // both are set here and cleared again in TearDown.
        GameManager::ForgetNetworkTime();
        QuietClock();
        platform::Store::Reset();
        platform::Store::Configure(Prices());
        platform::Attribution::Clear();
        GPGS_Manager::ClearRequests();
        platform::GamesService::Reset();
        LocalAdProvider::Reset();
        platform::GameObject* adRoot = MakeObject("AdManager");
        auto* provider = MakeObject("LocalAdProvider")->AddComponent<LocalAdProvider>();
        ads = adRoot->AddComponent<AdManager>();
        // The local provider is the only one the facade knows, so advert requests end up in its
        // call record.
        ads->AdManagers = {provider};
        TableDataManager& tables = *TableDataManager::Instance();
        tables.Load_Shop();
        tables.Load_PackageItem();
        tables.Load_FreeCoinReward();
        gm->isInit = true;  // the player's data are loaded: purchases are granted as they come
        Step();
    }
    // Clears the statics before the base class takes down its own part; a pinned clock or a route
    // left behind would reach the next test.
    void TearDown() override {
        AdManager::routes = {};
        LocalAdProvider::Reset();
        platform::Store::Reset();
        GameManager::DeviceClock = nullptr;
        GameManager::ForgetNetworkTime();
        PopupFixture::TearDown();
    }
    // Returns a fresh copy, so a test can change one field, such as the outcome, and keep the
    // other prices. The gpp products are listed at 0.
    static platform::Store::Config Prices() {
        platform::Store::Config c;
        c.currencySymbol = "€";
        c.currencyCode = "EUR";
        c.prices = {{"gold_2000", 2.29},     {"gold_10000", 10.99},   {"gold_28000", 27.99},
                    {"gold_60000", 54.99},   {"gold_160000", 109.99}, {"gold_400000", 219.99},
                    {"ads_2200", 2.49},      {"package_2200", 2.29},  {"package2_11000", 10.99},
                    {"package3_33000", 32.99}, {"package4_110000", 109.99}, {"gold_4000_gpp", 0},
                    {"gold_6000_gpp", 0},    {"gold_10000_gpp", 0},   {"gold_20000_gpp", 0}};
        return c;
    }
    // Same day as HotClock and three hours earlier, so the two differ only in whether hot time
    // applies.
    static void QuietClock() {
        using namespace std::chrono;
        GameManager::DeviceClock = [] { return GameManager::UtcTime{sys_days{year{2026} / 6 / 10} + hours{8}}; };
    }
    // 11:00 UTC, inside the second hot-time window.
    static void HotClock() {
        using namespace std::chrono;
        GameManager::DeviceClock = [] { return GameManager::UtcTime{sys_days{year{2026} / 6 / 10} + hours{11}}; };
    }
    // Adds the purchase listener and steps until the store has answered its initialisation.
    InAppPurchaser* AddPurchaser() {
        // Store settings that affect initialisation must be made before this call. After Destroy
        // it can be called again to imitate a new start.
        purchaser = MakeObject("InAppPurchaser")->AddComponent<InAppPurchaser>();
        Step(3);
        return purchaser;
    }
    int Gold() const { return gm->m_GameData->MyGold; }
    ShopPop* Shop() const { return Pop<ShopPop>(ShopPop::Slot); }

    AdManager* ads = nullptr;
    // Null until AddPurchaser has run.
    InAppPurchaser* purchaser = nullptr;
};
