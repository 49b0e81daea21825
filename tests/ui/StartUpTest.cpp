/*
 * Loads the main scene with local providers and a loopback time server, and follows the start-up
 * to its end: normally stage 1 on a first launch and the world map on a later one. Set-up clears
 * the stores shared by the process and names this test's server in the settings before a scene is
 * loaded. Launch then loads the scene, gets past the cross-promotion panel and steps frames until
 * the manager reports isInit. Calling Launch twice in a test is a relaunch, because the stored
 * preferences stay.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include <unistd.h>

#include "SntpTestServer.h"
#include "app/Scenes.h"
#include "core/data/WorldData.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "economy/purchase/InAppPurchaser.h"
#include "core/save/GameData.h"
#include "core/table/TableDataManager.h"
#include "engine/MatchManager.h"
#include "platform/log/Log.h"
#include "platform/net/SntpClient.h"
#include "platform/sdk/AdMediation.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/Templates.h"
#include "platform/render/TextRenderer.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/Device.h"
#include "platform/sdk/GamesService.h"
#include "platform/sdk/Store.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "platform/widgets/UILabel.h"
#include "services/FirebaseManager.h"
#include "support/DamagedAssets.h"
#include "support/FrameDriver.h"
#include "ui/GameManager.h"
#include "ui/StageItemManager.h"
#include "ui/StageStatusText.h"
#include "ui/UI_ThreeMatch.h"
#include "services/crosspromo/Quorvane.h"
#include "ui/flow/Loading.h"
#include "ui/flow/UI_Main.h"
#include "ui/flow/UI_WorldMap.h"
#include "ui/popups/MissionPop.h"
#include "ui/popups/NoticePop.h"
#include "ui/popups/Popup_Manager.h"
#include "ui/popups/StoredDataNotice.h"

namespace {

// 2026-12-27 11:00:00 UTC (the second hot-time window), in seconds since 1900.
constexpr uint32_t LateMorning = 4007358000u;
const std::string Packaged = std::string(TL_SOURCE_ASSETS) + "/Settings/settings.json";

// The main scene with the local providers and a loopback time server named in the settings.
class StartUp : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        platform::PlayerPrefs::DeleteAll();
        platform::Device::Reset();
        platform::GamesService::Reset();
        platform::Store::Reset();
        platform::Attribution::Clear();
        FirebaseManager::Instance().ClearSentEvents();
        // The network time is static and outlives a test. Left in place, it would keep the next
        // launch from asking the server, and the request counts would be off.
        GameManager::ForgetNetworkTime();
        // The server comes before UseServer, which writes the port the system has just given it.
        server = std::make_unique<SntpTestServer>(SntpTestServer::Reply::Good, LateMorning);
        UseServer();
        RegisterScenes(0);
    }
    void TearDown() override {
        FrameDriver::TearDown();
        platform::Templates::Clear();
        // Drops the override, so later tests in this process do not look for a server that is
        // about to close.
        platform::Settings::LoadFrom(Packaged, "");
        GameManager::ForgetNetworkTime();
        server.reset();
        std::filesystem::remove(OverridePath());
    }
    // Points the time client at `server`, through a settings override of this process's own (tests run side by
    // side, each with its own server).
    void UseServer() {
        // The temporary stream closes at the end of this statement, so the file is complete before
        // LoadFrom reads it.
        std::ofstream(OverridePath()) << R"({"sntp": {"host": "127.0.0.1", "port": )" << server->port() << "}}";
        platform::Settings::LoadFrom(Packaged, OverridePath());
    }
    static std::string OverridePath() {
        // The process id keeps the files of tests running side by side apart.
        return std::string(TL_BINARY_DIR) + "/startup-test-settings-" + std::to_string(getpid()) + ".json";
    }
    // Loads the main scene and steps until the start-up has ended (the time query answers off the frame loop).
    // A later launch first shows the cross-promotion panel: its start button is pressed.
    void Launch() {
        // A failed ASSERT in this helper leaves the helper, not the test that called it.
        ASSERT_TRUE(platform::SceneManager::LoadScene("Threematch"));
        Step();
        // While the panel is up isInit stays false, so without the press the wait below would run
        // out.
        if (Quorvane::Quorvane* panel = GameManager::Instance() ? GameManager::Instance()->qvUI : nullptr;
            panel && panel->ParentObject->activeSelf()) {
            EXPECT_FALSE(GameManager::Instance()->isInit) << "the loading waits for the panel";
            panel->OnStart();
        }
        // The reply arrives in real time from another thread. Sleeping 200 microseconds in each
        // check gives it at least 0.6 s over 3000 checks; bare frames could be used up before it
        // came.
        ASSERT_TRUE(StepUntil([] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return GameManager::Instance() && GameManager::Instance()->isInit;
        }, 3000));
    }
    static GameManager& Game() { return *GameManager::Instance(); }
    // A null component counts as not shown, and so does one whose parent is switched off.
    static bool Shown(const platform::Component* c) { return c && c->gameObject()->activeInHierarchy(); }
    std::unique_ptr<SntpTestServer> server;
};

TEST_F(StartUp, AFirstLaunchEndsInStageOneWithTheNewPlayersKeys) {
    // Set before the launch, because the first launch stores the device language and later ones
    // keep it.
    platform::Device::SetLanguage("de");
    Launch();
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::ThreeMatch);
    EXPECT_EQ(UI_Main::Instance()->m_Process, GameManager::LoadingTicks);
    EXPECT_FLOAT_EQ(UI_Main::Instance()->fillAmount(), 1.f);
    EXPECT_FALSE(Shown(UI_Main::Instance()));
    EXPECT_FALSE(Shown(UI_WorldMap::Instance()));
    EXPECT_TRUE(Shown(UI_ThreeMatch::Instance));
    // The start-up ends before the stage data is in place, so a few more frames are allowed.
    ASSERT_TRUE(StepUntil([] { return MatchManager::Instance()->m_CSD != nullptr; }, 10));
    EXPECT_EQ(MatchManager::Instance()->m_StageIndex, 1);

    for (int i = 0; i < 3; ++i) EXPECT_EQ(SecurityPlayerPrefs::GetInt("MyItem" + std::to_string(i), 0), 1) << i;
    EXPECT_EQ(Game().m_GameData->MyItemCnt, (std::vector<int>{1, 1, 1}));
    // The default is the opposite of what is expected, so a key that was never written fails. The
    // other reads of stored keys in this test work the same way.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("GamePalyFirst", true));
    EXPECT_EQ(SecurityPlayerPrefs::GetString("KOVALINK_LANG"), "de");
    EXPECT_FALSE(Game().kovalinkEnabled);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("CurrenLanguage", -1), static_cast<int>(TableDataManager::Language::DE));
    // The network date came from the server: 27 December, 11:00, the second window.
    EXPECT_TRUE(GameManager::HasNetworkTime());
    EXPECT_EQ(server->requests(), 1);
    EXPECT_EQ(Game().CurrentMonth, 12);
    EXPECT_EQ(Game().CurrentDay, 27);
    // Later reads on the spot: the server's time advanced by the steady clock, with no new query.
    const auto taken = GameManager::UtcTime{std::chrono::seconds{int64_t{LateMorning} - platform::SntpClient::EpochOffsetSeconds}};
    const GameManager::UtcTime first = GameManager::GetNetworkTime();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const GameManager::UtcTime second = GameManager::GetNetworkTime();
    EXPECT_GE(first, taken);
    // Thirty seconds leave room for a slow launch.
    EXPECT_LT(first, taken + std::chrono::seconds{30});
    EXPECT_GE(second - first, std::chrono::milliseconds{20});
    EXPECT_TRUE(Game().checkHotTime());
    Step(5);
    EXPECT_EQ(server->requests(), 1);
    EXPECT_FALSE(Game().NetworkTimeBusy());
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RetentionCount", 0), 1);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RetentionDay", 0), 27);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RetentionMonth", 0), 12);
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("HotTimeDay", 0), 27);
    // The second window, which holds 11:00, is marked as used, and the reward it brings is due.
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool("HotTimeHour2", false));
    EXPECT_TRUE(Game().dailyrewardchk);
    // The game's open ends are wired: the world's stage count, the timers' state source.
    EXPECT_EQ(GameData::WorldStageCount(), Game().m_WorldData->m_DicMissionType.Count());
    EXPECT_GT(GameData::WorldStageCount(), 0);
    int collectionEvents = 0;
    for (const AnalyticsEvent& e : FirebaseManager::Instance().SentEvents()) collectionEvents += e.name == "collection";
    EXPECT_EQ(collectionEvents, 3) << "the save model's load reports the move, gold and score levels";
    EXPECT_FALSE(TableDataManager::Instance()->m_achivement.empty());
    EXPECT_EQ(platform::GamesService::LoginCount(), 1);
    EXPECT_FALSE(Loading::Instance()->m_isShow);
}

TEST_F(StartUp, AFirstLaunchShowsStageOneThroughItsPopupsInTheDeviceLanguage) {
    platform::Device::SetLanguage("de");
    Launch();
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    // The goal popup opens some frames after the start-up has ended, so it is waited for and not
    // read at once.
    ASSERT_TRUE(StepUntil([popups] { return popups->IsOpen(MissionPop::Slot); }, 30));
    const MissionPop* goals = popups->SlotComponent<MissionPop>(MissionPop::Slot);
    ASSERT_NE(goals->adLabel, nullptr);
    // The literal text proves that the language is German. The next check compares with the
    // table's own lookup and would pass in any language.
    EXPECT_EQ(goals->adLabel->text(), "Extrazüge +3");
    EXPECT_EQ(goals->m_missionLabel->text(), TableDataManager::GetLocalizeText(43));
    // The bare stage player's banner stays away: the goal popup and later the clear popup speak instead.
    const auto* status = platform::Scene::Current().Find("StageStatus")->GetComponent<StageStatusText>();
    const auto bannerShown = [status] { return !status->Banner->text().empty() || !status->BannerHint->text().empty(); };
    EXPECT_FALSE(bannerShown());
    // The clear state is set by hand, which gives the banner a reason to appear without a stage
    // being played.
    MatchManager::Instance()->SetMatchState(MatchState::GameClear);
    Step(3);
    EXPECT_FALSE(bannerShown());
}

TEST_F(StartUp, ALaterLaunchEndsOnTheWorldMapAndKeepsTheFirstLanguage) {
    platform::Device::SetLanguage("ko");
    Launch();
    EXPECT_TRUE(Game().kovalinkEnabled);
    // Written between the launches, so the 345 on the map has to come from the preferences read by
    // the second one.
    SecurityPlayerPrefs::SetInt("MyGold", 345);
    // Without this the second launch would go on with the time it already had, and the server
    // would count one request and not two.
    GameManager::ForgetNetworkTime();
    platform::Device::SetLanguage("en");

    Launch();
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_TRUE(Shown(UI_WorldMap::Instance()));
    EXPECT_FALSE(Shown(UI_Main::Instance()));
    EXPECT_FALSE(Shown(UI_ThreeMatch::Instance));
    EXPECT_TRUE(Game().m_WorldMap->activeInHierarchy());
    EXPECT_EQ(UI_WorldMap::Instance()->MyGold->text(), "345");
    EXPECT_EQ(StageItemManager::Instance->TotalnowStage, 0);
    EXPECT_TRUE(Game().kovalinkEnabled) << "the language stored at the first launch decides";
    EXPECT_EQ(server->requests(), 2);
    // Same day, same window: no second reward, so no greeting popup.
    EXPECT_FALSE(Game().dailyrewardchk);
    EXPECT_TRUE(Popup_Manager::INSTANCE->OpenSlots.empty());
    // A second launch on the same day does not lengthen the run of days.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("RetentionCount", 0), 1);
    // Each launch sets the store up; nothing was bought.
    const std::vector<std::string>& storeCalls = platform::Store::Calls();
    EXPECT_FALSE(storeCalls.empty());
    // Any purchase or confirmation would add a call with another name and fail this.
    EXPECT_TRUE(std::all_of(storeCalls.begin(), storeCalls.end(), [](const std::string& c) { return c == "Initialize"; }));
    EXPECT_FALSE(InAppPurchaser::Instance->RemainPendingPurchase());
    EXPECT_FALSE(platform::AdMediation::BannerShown());
    int overlays = 0;
    for (platform::Transform* t : platform::Scene::Current().Roots())
        if (t->gameObject()->GetComponent<Loading>()) ++overlays;
    EXPECT_EQ(overlays, 1) << "the overlay outlives the scene load and never doubles";
}

TEST_F(StartUp, ANewSaveWithAPendingPurchaseGoesToTheMap) {
    // Put into the store before the launch, since the start-up decides by it: the same new save
    // without a held purchase goes to stage 1.
    platform::Store::AddUnconfirmed("gold_4000_gpp");
    Launch();
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    // The held purchase is granted on the map, with its notice, and confirmed to the store.
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    ASSERT_TRUE(StepUntil([popups] { return popups->IsOpen(Popup_Manager::SlotPurchaseNotice); }, 120));
    // The gold in memory and the stored gold must agree, or the purchase would be lost or doubled
    // at the next launch.
    EXPECT_EQ(Game().m_GameData->MyGold, SecurityPlayerPrefs::GetInt("MyGold", 0));
    EXPECT_GE(Game().m_GameData->MyGold, 4000);
    // Confirmed purchases leave this list; one that stayed would be offered again.
    EXPECT_TRUE(platform::Store::Unconfirmed().empty());
    EXPECT_FALSE(InAppPurchaser::Instance->RemainPendingPurchase());
}

// What the preference store set aside or cannot write is told once, with the notice, when the start-up ends.
TEST_F(StartUp, DamagedOrUnsavableStoredDataIsToldOnceWithANotice) {
    namespace fs = std::filesystem;
    const std::string folder = std::string(TL_BINARY_DIR) + "/startup-store-" + std::to_string(getpid());
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string file = folder + "/" + platform::PlayerPrefs::kFileName;
    std::ofstream(file) << "tessaloom-prefs 1\nsome\tvalue\n";  // no trailer: damaged
    // Opened after the damaged file is written, so that the store meets it while reading.
    platform::PlayerPrefs::Open(folder);
    Popup_Manager* popups = nullptr;
    // Looks the popup manager up on each call, because every launch builds a new scene and a
    // pointer from the one before would no longer be valid. A closed popup gives an empty text.
    const auto noticeText = [&popups]() -> std::string {
        popups = Popup_Manager::INSTANCE;
        auto* notice = popups->SlotComponent<NoticePop>(Popup_Manager::SlotNotice);
        return popups->IsOpen(Popup_Manager::SlotNotice) && notice->notice_txt ? notice->notice_txt->text() : "";
    };
    Launch();
    Step(2);
    EXPECT_EQ(noticeText(), TableDataManager::GetLocalizeText(StoredDataNotice::SetAsideText));
    // The line above compares two results of one lookup, so the same filler on both sides would
    // pass; this rules the filler out.
    EXPECT_NE(noticeText(), "NULL Data");

    // A later launch with nothing wrong shows none.
    Launch();
    Step(2);
    EXPECT_EQ(noticeText(), "");

    // A folder the store cannot write to.
    fs::create_directories(file + ".tmp/in-the-way");
    SecurityPlayerPrefs::SetInt("MyGold", 12);  // something to write
    // The third launch fails on writing and not on reading, so it must bring the other text.
    Launch();
    Step(2);
    EXPECT_EQ(noticeText(), TableDataManager::GetLocalizeText(StoredDataNotice::NotSavedText));
    fs::remove_all(file + ".tmp");
    platform::PlayerPrefs::Close();
    fs::remove_all(folder);
}

// A data folder that stops taking writes during play (full, or made read-only) is told at the next map entry,
// once for the whole run of failed writes; once writes go through again, a new failure is told again.
TEST_F(StartUp, WritesThatFailDuringPlayAreToldAtTheNextMapEntryOnce) {
    namespace fs = std::filesystem;
    const std::string folder = std::string(TL_BINARY_DIR) + "/startup-full-" + std::to_string(getpid());
    fs::remove_all(folder);
    platform::PlayerPrefs::Open(folder);
    // A directory with another one inside takes the place of the store's temporary file, so writes
    // fail until it is gone. This also works for a user whom read-only permissions would not stop.
    const std::string blocker = folder + "/" + platform::PlayerPrefs::kFileName + ".tmp/in-the-way";
    Launch();  // the first launch plays stage 1
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    auto* notice = popups->SlotComponent<NoticePop>(Popup_Manager::SlotNotice);
    // Enters the map anew and returns the notice it shows, or an empty text. The way leads through
    // Main because setting the map state while on the map is no entry. The daily reward is
    // switched off so that its greeting does not come up as well.
    const auto enterMap = [&] {
        Game().dailyrewardchk = false;
        Game().SetGameState(GAMESTATE::Main);
        Game().SetGameState(GAMESTATE::WorldMap);
        Step(2);
        return popups->IsOpen(Popup_Manager::SlotNotice) ? notice->notice_txt->text() : std::string();
    };
    const std::string told = TableDataManager::GetLocalizeText(StoredDataNotice::NotSavedText);
    // With nothing wrong yet the entry is silent, so the notices below come from the blocked
    // writes.
    EXPECT_EQ(enterMap(), "");
    int gold = 100;
    const auto spendAndPlay = [&] {
        // The amount changes on every call, so the store has something new to write each time.
        SecurityPlayerPrefs::SetInt("MyGold", ++gold);
        Step(5);  // every frame end tries to write
    };

    fs::create_directories(blocker);
    spendAndPlay();
    EXPECT_EQ(enterMap(), told);
    spendAndPlay();
    EXPECT_EQ(enterMap(), "") << "the same failure is told once";

    // The parent of the blocker is the directory in the temporary file's place; removing just the
    // inner one would leave the way blocked.
    fs::remove_all(fs::path(blocker).parent_path());
    // A write that goes through ends the run of failures. Without it the next block would count as
    // the same failure and stay untold.
    spendAndPlay();
    EXPECT_EQ(enterMap(), "");
    fs::create_directories(blocker);
    spendAndPlay();
    EXPECT_EQ(enterMap(), told) << "a new failure after writes went through";
    fs::remove_all(fs::path(blocker).parent_path());
    platform::PlayerPrefs::Close();
    fs::remove_all(folder);
}

TEST_F(StartUp, WithoutAnAnsweringServerTheDeviceClockStandsIn) {
    // The new server is built before the old one is destroyed and has another port, so the
    // settings must be written again.
    server = std::make_unique<SntpTestServer>(SntpTestServer::Reply::ZeroTransmit);
    UseServer();
    // A fixed time, 1 March 2027 at 05:00, makes the month, day and window checks below
    // independent of the day the test runs.
    GameManager::DeviceClock = [] {
        return GameManager::UtcTime{std::chrono::sys_days{std::chrono::year{2027} / 3 / 1}} + std::chrono::hours{5};
    };
    // Capturing starts before the launch, so the failure told there is part of the count of one at
    // the end.
    platform::LogCapture log;
    Launch();
    // The clock is static, so it is put back before an ASSERT below can end the test early and
    // pass it on.
    GameManager::DeviceClock = nullptr;
    EXPECT_FALSE(GameManager::HasNetworkTime());
    EXPECT_EQ(Game().CurrentMonth, 3);
    EXPECT_EQ(Game().CurrentDay, 1);
    EXPECT_FALSE(Game().dailyrewardchk) << "05:00 is in no window";

    // Each map entry asks again; the same failure is told once.
    const auto failures = [&log] {
        int n = 0;
        for (size_t at = log.Text().find("network time:"); at != std::string::npos;
             at = log.Text().find("network time:", at + 1))
            ++n;
        return n;
    };
    // The launch has already asked, so the entries are measured from here.
    const int asked = server->requests();
    for (int entry = 0; entry < 3; ++entry) {
        Game().SetGameState(GAMESTATE::Main);
        Game().SetGameState(GAMESTATE::WorldMap);
        GameManager::GetNetworkTime();
        // Waits until the query is over, since the client takes no second one while the first
        // runs.
        ASSERT_TRUE(StepUntil([this] {
            std::this_thread::sleep_for(std::chrono::microseconds(200));
            return !Game().NetworkTimeBusy();
        }, 3000));
    }
    EXPECT_GT(server->requests(), asked);
    EXPECT_EQ(failures(), 1);
}

TEST_F(StartUp, AStageThatDoesNotReadSendsThePlayerToTheMapWithANotice) {
    // A new save heads for stage 1, so that is the file to damage.
    const DamagedAssets damaged("Data/Stage/1.txt", "this is no stage");
    const std::string previousRoot = platform::TextAssets::Root();
    platform::TextAssets::SetRoot(damaged.root().string());
    // Puts the asset root back even when an ASSERT returns early. Being declared after the damaged
    // copy, it is destroyed first, so the root never points at a folder that is gone.
    struct Restore {
        std::string root;
        ~Restore() { platform::TextAssets::SetRoot(root); }
    } restore{previousRoot};

    platform::LogCapture log;
    Launch();
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    // The notice can come up some frames after the start-up has ended.
    ASSERT_TRUE(StepUntil([popups] { return popups->IsOpen(Popup_Manager::SlotNotice); }, 60));
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    EXPECT_TRUE(Shown(UI_WorldMap::Instance()));
    EXPECT_FALSE(Shown(UI_ThreeMatch::Instance));
    EXPECT_EQ(popups->SlotComponent<NoticePop>(Popup_Manager::SlotNotice)->notice_txt->text(),
              TableDataManager::GetLocalizeText(GameManager::StageUnreadableText));
    // The log has to name the file that could not be read, with its path.
    EXPECT_TRUE(log.Contains(damaged.PathOf("Data/Stage/1.txt").string())) << log.Text();
    // The map stays: it does not drive on into the same stage again.
    StepSeconds(3.f);
    EXPECT_EQ(Game().GetGameState(), GAMESTATE::WorldMap);
    // No half-read stage may stay behind in the match manager.
    EXPECT_EQ(MatchManager::Instance()->m_CSD, nullptr);
}

TEST_F(StartUp, TheSpecialNoticeOfStage29ShowsItsOwnTextAndRunsNothing) {
    Launch();
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    auto* notice = popups->SlotComponent<NoticePop>(Popup_Manager::SlotNotice);
    // An earlier question (the options popup's cloud save) left its text and actions behind.
    bool ran = false;
    // Both actions raise the same flag, so it shows whichever of them is still attached when the
    // button is pressed.
    notice->notice_setting("Save to the cloud?", [&ran] { ran = true; }, [&ran] { ran = true; });
    Game().dailyrewardchk = false;
    // The map looks at this stage number when it is entered, so it is set before the switch.
    StageItemManager::Instance->TotalnowStage = UI_WorldMap::SpecialNoticeStage;
    Game().SetGameState(GAMESTATE::Main);
    Game().SetGameState(GAMESTATE::WorldMap);
    ASSERT_TRUE(StepUntil([popups] { return popups->IsOpen(Popup_Manager::SlotNotice); }, 120));
    EXPECT_EQ(notice->notice_txt->text(), TableDataManager::GetLocalizeText(UI_WorldMap::SpecialNoticeText));
    // The press and the second of frames after it give a leftover action the chance to run.
    notice->ButtonClick();
    StepSeconds(1.f);
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Game().m_specialPopchk);
}

TEST_F(StartUp, TheSecondInterstitialBringsTheRemoveAdvertsOfferAtTheNextMapEntry) {
    Launch();
    Popup_Manager* popups = Popup_Manager::INSTANCE;
    // An empty function takes the place of the advert, so the counting runs without one being
    // shown. The hook is static and is cleared at the end.
    Popup_Manager::services.showInterstitial = [] {};
    Game().dailyrewardchk = false;
    Game().m_addfreedisplaychk = true;
    StageItemManager::Instance->TotalnowStage = 10;
    for (int shown = 0; shown < 2; ++shown) {
        // Set again in each round, so the second call does not depend on what the first did to the
        // flag.
        Game().m_gameresult_add_displaychk = true;
        popups->adddisplaysetting();
    }
    EXPECT_EQ(Game().m_fulladdisplaycnt, 2);
    Game().SetGameState(GAMESTATE::Main);
    Game().SetGameState(GAMESTATE::WorldMap);
    EXPECT_TRUE(StepUntil([popups] { return popups->IsOpen(UI_WorldMap::SlotRemoveAdverts); }, 60));
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(SecurityPlayerPrefs::GetInt("Addfreepopupcnt", -1), 0);
    Popup_Manager::services.showInterstitial = nullptr;
}

TEST_F(StartUp, TheScreenSwitchShowsOneRootAndStartsItOnce) {
    Launch();
    struct Case {
        GAMESTATE to;
        bool title, map, stage, scenery;
        GAMESTATE after;
    };
    // The rows run in order, each from the state the one before left. The repeated rows set a
    // state that is already set, which must change nothing on the screen.
    const Case cases[] = {
        {GAMESTATE::WorldMap, false, true, false, true, GAMESTATE::WorldMap},
        {GAMESTATE::WorldMap, false, true, false, true, GAMESTATE::WorldMap},
        {GAMESTATE::CarPort, false, true, false, false, GAMESTATE::CarPort},  // no car-port root yet; the map stays
        {GAMESTATE::ThreeMatch, false, false, true, false, GAMESTATE::ThreeMatch},
        {GAMESTATE::Main, true, false, false, false, GAMESTATE::Main},
        {GAMESTATE::Main, true, false, false, false, GAMESTATE::Main},
        {GAMESTATE::WorldMap, false, true, false, true, GAMESTATE::WorldMap},
    };
    // The map's screen hides the banner when it comes up, so a growing count of these calls shows
    // that it started.
    const auto bannerHides = [] {
        return std::ranges::count_if(platform::AdMediation::Calls(),
                                     [](const std::string& c) { return c.starts_with("HideBanner "); });
    };
    auto hides = bannerHides();
    GAMESTATE before = Game().GetGameState();
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.to));
        // The overlay is raised before every switch, so finding it down proves that this switch
        // lowered it, even one to the state already set.
        Loading::Instance()->SetShow(true, LoadingType::Text, "wait");
        Game().SetGameState(c.to);
        // After a first launch the state is ThreeMatch, so the first row is an entry, the second
        // is not, and the last, coming from Main, is one again.
        const bool entered = c.to == GAMESTATE::WorldMap && before != GAMESTATE::WorldMap;
        EXPECT_FALSE(Loading::Instance()->m_isShow);
        EXPECT_EQ(Shown(UI_Main::Instance()), c.title);
        EXPECT_EQ(Shown(UI_WorldMap::Instance()), c.map);
        EXPECT_EQ(Shown(UI_ThreeMatch::Instance), c.stage);
        EXPECT_EQ(Game().m_WorldMap->activeInHierarchy(), c.scenery);
        EXPECT_EQ(Game().GetGameState(), c.after);
        EXPECT_EQ(bannerHides() > hides, entered) << "the map's screen comes up on each entry, and only then";
        hides = bannerHides();
        before = c.after;
    }
}

TEST_F(StartUp, PlayedFromTheEditorTheLoadingEndsOnTheStageScreenWithoutThePlayAction) {
    // Launch is not used here: it waits for isInit, which stays false on this path.
    ASSERT_TRUE(platform::SceneManager::LoadScene("Threematch"));
    Step();
    ASSERT_NE(GameManager::Instance(), nullptr);
    // Set after the first frame, when the manager exists, and before the loading has run to its
    // end.
    Game().isPlayFromEditor = true;
    ASSERT_TRUE(StepUntil([] {
        std::this_thread::sleep_for(std::chrono::microseconds(200));
        return GameManager::Instance()->GetGameState() == GAMESTATE::ThreeMatch;
    }, 3000));
    // Further frames in which a play action would have loaded a stage.
    Step(10);
    EXPECT_FALSE(Game().isInit);
    EXPECT_EQ(UI_Main::Instance()->m_Process, GameManager::LoadingTicks);
    EXPECT_EQ(MatchManager::Instance()->m_CSD, nullptr) << "which stage to play is not the start-up's to say";
    // The first-launch mark is cleared on this path too.
    EXPECT_FALSE(SecurityPlayerPrefs::GetBool("GamePalyFirst", true));
}

TEST_F(StartUp, TheOverlayShowsTheIndicatorsOfItsType) {
    Launch();
    Loading& overlay = *Loading::Instance();
    struct Case {
        LoadingType type;
        bool one, two, three;
    };
    // The text type shows two indicators, the first and the third; the other types show one.
    for (const Case& c : {Case{LoadingType::Circle, true, false, false}, Case{LoadingType::Icon, false, true, false},
                          Case{LoadingType::Text, true, false, true}}) {
        overlay.SetShow(true, c.type, "Saving");
        EXPECT_TRUE(overlay.root->activeSelf());
        EXPECT_EQ(overlay.loading1->activeSelf(), c.one);
        EXPECT_EQ(overlay.loading2->activeSelf(), c.two);
        EXPECT_EQ(overlay.loading3->activeSelf(), c.three);
    }
    // The last round was the text type, so its label is the one on the screen here.
    EXPECT_EQ(overlay.label_text->text(), "Saving");
    overlay.SetShow(false);
    EXPECT_FALSE(overlay.root->activeSelf());
    EXPECT_FALSE(overlay.m_isShow);
}

}  // namespace
