/*
 * Runs Kovalink_Manager and its packet records against a RewardPointService that the tests start
 * themselves, then compares what the manager did with what the service saw. The fixture replaces
 * the manager's static hooks with recorders, writes the service's ports into a settings file and
 * steps frames by hand, so a reply shows its effect only while a test keeps stepping. A test
 * starts the service, builds the manager, scripts the next reply and waits for the callback. The
 * exchanges the service recorded then show which key sealed each request and what it held once
 * opened.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <optional>
#include <thread>
#include <unistd.h>

#include <nlohmann/json.hpp>

#include "core/crypto/AES.h"
#include "core/prefs/SecurityPlayerPrefs.h"
#include "core/save/GameData.h"
#include "http_server/TestAuthority.h"
#include "platform/object/Application.h"
#include "platform/log/Log.h"
#include "platform/object/GameObject.h"
#include "platform/sdk/GamesService.h"
#include "platform/sdk/UrlOpener.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "reward_point_server/RewardPointService.h"
#include "services/kovalink/KovalinkPackets.h"
#include "services/kovalink/KovalinkResultMessage.h"
#include "services/kovalink/Kovalink_Icon.h"
#include "services/kovalink/Kovalink_Manager.h"
#include "support/FrameDriver.h"

namespace {

using namespace std::chrono_literals;
using Next = RewardPointService::Next;
using Msg = KovalinkResultMessage;

// 32 characters, the key length AES-256 takes. The log test also relies on this length for every
// key it searches for.
constexpr const char* SignKey = "5EB079C8F98860DA3B11DE4967B36F9B";
constexpr int64_t CompanySN = 1001;
constexpr int64_t GameSN = 20417;
constexpr const char* PlayerId = "g08172645390";
constexpr int64_t AccountSN = 7000123;
// Limits waiting by real time, not by frame count. It has to stay above the longest wait a test
// provokes, the stalled daily login that may take up to 5.5 seconds.
constexpr auto WallLimit = 15s;

// Holds the fake game state and everything the hooks record. The hooks, the log sink and the URL
// observer are static and capture the fixture or a test's locals, so each one set here or in a
// test has to be undone in TearDown.
class KovalinkTest : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        // The process id keeps test processes running side by side out of each other's settings
        // and certificates.
        folder = std::filesystem::temp_directory_path() / ("tl-kovalink-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        platform::GamesService::Reset();
        platform::GamesService::SetPlayerId(PlayerId);
        Kovalink_Manager::hooks = {};
        Kovalink_Manager::hooks.networkDayOfMonth = [this] { return day; };
        Kovalink_Manager::hooks.gameData = [this] { return &save; };
        // Only records the notice. Neither callback runs, so a test sees what the manager does by
        // itself before the player presses a button.
        Kovalink_Manager::hooks.notice = [this](const std::string& text, std::function<void()> ok,
                                                std::function<void()>) {
            notices.push_back(text);
            lastOk = std::move(ok);
        };
        Kovalink_Manager::hooks.resetPopup = [this] { ++popupResets; };
        Kovalink_Manager::hooks.toss = [this](int kl) { tosses.push_back(kl); };
        Kovalink_Manager::hooks.inStage = [this] { return inStage; };
        // The line arrives as a view, so it is copied into a string before the call returns.
        previousSink = platform::Log::SetSink([this](platform::LogLevel, std::string_view line) {
            logged.emplace_back(line);
        });
    }
    // The sink and the hooks go first, so nothing logged or called during the rest of the
    // tear-down reaches a fixture on its way out. The service is destroyed after the frame
    // driver's own tear-down, and the settings are loaded again before the folder with the
    // override file is removed.
    void TearDown() override {
        platform::Log::SetSink(previousSink);
        Kovalink_Manager::hooks = {};
        platform::GamesService::Reset();
        platform::UrlOpener::observer = nullptr;
        FrameDriver::TearDown();
        service.reset();
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
        std::filesystem::remove_all(folder);
    }

    // Starts the service and points the settings at it; `tls` serves HTTPS and selects the live service.
    void StartService(bool tls = false, bool trust = true) {
        RewardPointService::Options o;
        o.signKey = SignKey;
        o.cSN = CompanySN;
        o.gSN = GameSN;
        o.accountSN = AccountSN;
        o.lifetimeSeconds = 60;
        if (tls) {
            // A failed ASSERT leaves this helper only; the test that called it carries on with the
            // failure recorded.
            ASSERT_TRUE(authority.Make(folder.string()));
            o.certificateFile = authority.certificateFile;
            o.keyFile = authority.keyFile;
        }
        service = std::make_unique<RewardPointService>(o);
        ASSERT_TRUE(service->Start());
        nlohmann::json over;
        // The two service ports are read after Start(), so the override can't be written any
        // earlier. The page port is a fixed number because the tests only compare the URL that
        // would be opened.
        over["rewardPoints"]["ports"] = {{"account", service->AccountPort()},
                                         {"dailyLogin", service->DailyLoginPort()},
                                         {"page", 21040}};
        if (tls) {
            over["rewardPoints"]["useLive"] = true;
            // With trust off, the client gets the certificate of an authority that did not sign
            // the service's, so verification has to fail.
            over["rewardPoints"]["caFile"] = trust ? authority.caFile : authority.strangerCaFile;
        }
        const auto path = folder / "settings.json";
        // The temporary stream closes at the end of this statement, so the whole file is on disk
        // before LoadFrom reads it.
        std::ofstream(path) << over.dump();
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), path.string());
    }
    // Builds the manager on the first call and returns the same one afterwards. The icon and its
    // four parts are wired up before the first Step(), so the manager's first frame finds them in
    // place. It does not sign in; that takes initialize().
    Kovalink_Manager& Manager() {
        if (!manager) {
            platform::GameObject* o = MakeObject("Kovalink_Manager");
            icons = MakeObject("Icons");
            icon = icons->AddComponent<Kovalink_Icon>();
            icon->_ActiveButton = MakeObject("Active", icons->transform());
            icon->_DeactiveButton = MakeObject("Inactive", icons->transform());
            icon->_ActiveMaker = MakeObject("Marker", icons->transform());
            icon->_DeActiveMaker = MakeObject("InactiveMarker", icons->transform());
            manager = o->AddComponent<Kovalink_Manager>();
            manager->_WorldMap_Icon = icon;
            manager->_KLIcons = {icons};
            Step();
        }
        return *manager;
    }
    // Steps frames (sleeping a little each) until pred holds or the wall limit passes.
    bool Until(const std::function<bool()>& pred, int* frames = nullptr) {
        return StepUntilAnswered(pred, WallLimit, frames);
    }
    // Needs both conditions: no exchange pending and _isGPGSLogin down again. It reads the pointer
    // directly, so Manager() must have run before.
    bool Settle() {
        return Until([this] { return manager->PendingExchanges() == 0 && !manager->_isGPGSLogin; });
    }
    // Sets up and waits for the sign-in chain to end.
    void SignIn() {
        // Suits only a sign-in that should succeed, since it asserts _isLogin. Tests of a
        // cancelled or refused sign-in call initialize() themselves.
        Manager().initialize();
        ASSERT_TRUE(Settle());
        ASSERT_TRUE(manager->_isLogin);
    }
    // Posts and waits for the answer.
    std::optional<std::pair<bool, int>> Post(int points) {
        // Stays empty if no answer comes within the wall limit, which keeps silence apart from a
        // refusal, answered as (false, 0).
        std::optional<std::pair<bool, int>> got;
        manager->PostKL(points, [&](bool ok, int kl) { got = std::make_pair(ok, kl); });
        Until([&] { return got.has_value(); });
        return got;
    }

    std::filesystem::path folder;
    TestAuthority authority;
    std::unique_ptr<RewardPointService> service;
    // Null until Manager() runs. These point at objects made through MakeObject, and the fixture
    // never deletes them.
    Kovalink_Manager* manager = nullptr;
    platform::GameObject* icons = nullptr;
    Kovalink_Icon* icon = nullptr;
    // The hooks read the save, the day and the stage flag at each call, so a test can change them
    // halfway and the manager sees the new value at its next question.
    GameData save;
    int day = 14;
    bool inStage = false;
    std::vector<std::string> notices;
    std::function<void()> lastOk;
    int popupResets = 0;
    std::vector<int> tosses;
    platform::Log::Sink previousSink;
    std::vector<std::string> logged;
    // Whether some log line holds `text`.
    bool Logged(const std::string& text) const {
        return std::any_of(logged.begin(), logged.end(), [&](const std::string& l) { return l.find(text) != l.npos; });
    }
};

// Compares whole strings, so field order and letter case count. The lookup writes gSN but the post
// writes GSN, and ToPlainJson leaves out the id and data fields that ToJson adds at the end.
TEST(KovalinkPackets, RecordsWriteTheServicesJson) {
    const GameGetDAccountReq lookup{CompanySN, GameSN, 2, PlayerId};
    EXPECT_EQ(lookup.ToPlainJson(),
              R"({"cSN":1001,"gSN":20417,"gameAccountType":2,"gameAccountTypeID":"g08172645390"})");
    EXPECT_EQ(lookup.ToJson(),
              R"({"cSN":1001,"gSN":20417,"gameAccountType":2,"gameAccountTypeID":"g08172645390","id":0,"data":null})");
    const GameKLUPDReq post{CompanySN, GameSN, 2, PlayerId, 3, AccountSN};
    EXPECT_EQ(post.ToJson(), R"({"cSN":1001,"GSN":20417,"gameAccountType":2,"gameAccountTypeID":"g08172645390",)"
                             R"("kl":3,"dAccountSN":7000123,"id":0,"data":null})");
    EXPECT_EQ((PacketReq{GameSN, "ab@c"}).ToJson(), R"({"id":20417,"data":"ab@c"})");
    // The payload as the openssl command line makes it (aes-256-cbc, zero IV, base64, '+' written as '@').
    EXPECT_EQ(AES::AESEncrypt256(lookup.ToJson(), SignKey),
              "5BrUq/XV9Dj4DmcirTMvY3Ef4cn35scSP93FjaZSJaurkGHurDyesyPuLJm2@dizJO1ca5drO1bE0CBFLPzlg4qfBkuSR6VYcpWKpYPTm"
              "zuCaJy1RW8agFETQFQqnzC0EZ70sZCdpcMsb42gfw9ITw==");
}

TEST(KovalinkPackets, RepliesReadOnlyTheirShape) {
    const auto ok = PacketRes::FromJson(R"({"result":1,"data":"xyz"})");
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->result, 1);
    EXPECT_EQ(ok->data, "xyz");
    // Null data is not a parse failure. It reads as an empty string, so a result code that comes
    // alone still reaches the caller.
    const auto none = PacketRes::FromJson(R"({"result":10300,"data":null})");
    ASSERT_TRUE(none);
    EXPECT_EQ(none->data, "");
    // Covers text that is not JSON, JSON that is not an object, and a missing or wrongly typed
    // field. 4294967296 is 2^32: cut down to 32 bits it would read as 0, so it has to be refused,
    // not narrowed.
    for (const char* bad : {"", "[]", "{}", R"({"result":"1"})", R"({"result":1,"data":5})",
                            R"({"result":4294967296})", "{\"result\":1", "null"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(PacketRes::FromJson(bad));
    }
    const auto points = GameKLUPDRes::FromJson(R"({"kl":2,"overUserKL":0,"overGameKL":1,"auk":"K2"})");
    ASSERT_TRUE(points);
    EXPECT_EQ(points->kl, 2);
    EXPECT_EQ(points->auk, "K2");
    // The account number has to be a JSON number; the same digits in quotes are refused, not
    // converted.
    EXPECT_FALSE(GameGetDAccountRes::FromJson(R"({"dAccountSN":"7","auk":"K"})"));
}

// One sign-in sends the daily login as plain JSON, then a sealed lookup. The lookup's reply brings
// the account number and the first rolling key, and the finished daily login is marked both in the
// save and in the prefs.
TEST_F(KovalinkTest, SignInSendsTheDailyLoginThenLooksTheAccountUp) {
    StartService();
    SignIn();
    const auto daily = service->DailyLoginBodies();
    ASSERT_EQ(daily.size(), 1u);
    EXPECT_EQ(daily[0], R"({"cSN":1001,"gSN":20417,"gameAccountType":2,"gameAccountTypeID":"g08172645390"})");
    const auto seen = service->Exchanges();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].path, "/GameGetDAccountQzcry");
    // The envelope's id stays readable beside the sealed data. A lookup carries the game number
    // there, as no account is known yet, while a post carries the account number.
    const auto envelope = nlohmann::json::parse(seen[0].body);
    EXPECT_EQ(envelope["id"], GameSN);
    EXPECT_EQ(seen[0].plain,
              R"({"cSN":1001,"gSN":20417,"gameAccountType":2,"gameAccountTypeID":"g08172645390","id":0,"data":null})");
    EXPECT_EQ(manager->_dAccountSN, AccountSN);
    // Both ends must agree on the key at this point, because the next post is sealed with it.
    EXPECT_EQ(manager->_AuthKey, service->CurrentKey());
    EXPECT_TRUE(save.DailyDayCheck);
    EXPECT_EQ(save.DailyDay, day);
    EXPECT_TRUE(SecurityPlayerPrefs::GetBool(Kovalink_Manager::DailyCheckKey, false));
    EXPECT_TRUE(icon->_ActiveButton->activeSelf());
    EXPECT_FALSE(icon->_DeactiveButton->activeSelf());
    EXPECT_TRUE(icon->_ActiveMaker->activeSelf());
    EXPECT_FALSE(icon->_DeActiveMaker->activeSelf());
}

TEST_F(KovalinkTest, APostIsSealedWithTheRollingKeyAndTwoPostsGoOutInOrder) {
    StartService();
    SignIn();
    const std::string lookupKey = service->CurrentKey();
    std::vector<std::pair<bool, int>> answers;
    // Two posts in one frame: the second must be sealed with the key the first one's reply hands out.
    manager->PostKL(3, [&](bool ok, int kl) { answers.emplace_back(ok, kl); });
    manager->PostKL(2, [&](bool ok, int kl) { answers.emplace_back(ok, kl); });
    ASSERT_TRUE(Until([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<std::pair<bool, int>>{{true, 3}, {true, 2}}));
    const auto seen = service->Exchanges();
    // Index 0 is the sign-in's lookup, so the two posts are at 1 and 2. The daily login is not
    // counted among the exchanges.
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[1].keyUsed, lookupKey);
    EXPECT_EQ(seen[1].plain, R"({"cSN":1001,"GSN":20417,"gameAccountType":2,"gameAccountTypeID":"g08172645390",)"
                             R"("kl":3,"dAccountSN":7000123,"id":0,"data":null})");
    EXPECT_EQ(nlohmann::json::parse(seen[1].body)["id"], AccountSN);
    EXPECT_NE(seen[2].keyUsed, lookupKey);
    // The plain text is what the service got by opening the data with the key it expected; empty
    // means it could not open it.
    EXPECT_FALSE(seen[2].plain.empty()) << "the second post was not sealed with the rolled key";
    EXPECT_EQ(manager->_AuthKey, service->CurrentKey());
    EXPECT_EQ(tosses, (std::vector<int>{3, 2}));
}

// One manager goes through the rows in order, and its told-once flags carry over: the first 10201
// gives a notice, the second none, while 1003 gives one each time. Moving or inserting a row can
// therefore change what later rows should expect. Whatever the failure, the caller gets (false,
// 0).
TEST_F(KovalinkTest, EachPostResultIsHandledAsTheServiceMeansIt) {
    StartService();
    SignIn();
    struct Case {
        const char* name;
        Next next;
        std::vector<std::string> notices;
        int resets;
        bool buttonActiveAfter;
    };
    auto result = [](int code) {
        Next n;
        n.result = code;
        return n;
    };
    // Result 1 means success, but the points and the next key travel in the data, so without it
    // the post has to count as failed.
    Next noData;
    noData.result = 1;
    noData.withoutData = true;
    Next http500;
    http500.httpStatus = 500;
    Next garbage;
    garbage.garbage = true;
    Next huge;
    huge.huge = true;
    const Case cases[] = {
        {"incorrect parameter", result(1001), {}, 0, true},
        {"banned player", result(1003), {Msg::BlackUser}, 0, true},
        {"banned again: told every time", result(1003), {Msg::BlackUser}, 0, true},
        {"game limit", result(10201), {Msg::OverMaxGameKL}, 0, true},
        {"game limit again: told once", result(10201), {}, 0, true},
        {"player limit", result(10202), {Msg::OverMaxUserKL}, 0, true},
        {"an unknown code", result(4242), {}, 0, true},
        {"success without data", noData, {}, 0, true},
        {"HTTP 500", http500, {}, 0, true},
        {"not HTTP", garbage, {}, 0, true},
        {"a 10 MB body", huge, {}, 0, true},
        {"no linked account", result(10200), {Msg::NotFoundAccount}, 1, false},
        {"no linked account again: buttons only", result(10200), {}, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        popupResets = 0;
        // Every row starts with the button active, so an inactive one afterwards is the work of
        // this row's reply.
        manager->SetButtonState(true);
        service->ScriptPost(c.next);
        const auto got = Post(3);
        ASSERT_TRUE(got);
        EXPECT_EQ(*got, std::make_pair(false, 0));
        EXPECT_EQ(notices, c.notices);
        EXPECT_EQ(popupResets, c.resets);
        EXPECT_EQ(icon->_ActiveButton->activeSelf(), c.buttonActiveAfter);
        // This post was sealed before its own reply arrived, so a key spoiled by one row's reply
        // shows up here on the next row.
        EXPECT_FALSE(service->Exchanges().back().plain.empty()) << "sealed with a key the service never handed out";
    }
    // Holds over all the rows: points are tossed for a granted post, not for one that failed.
    EXPECT_TRUE(tosses.empty());
}

TEST_F(KovalinkTest, ALimitReplyRollsTheKeyAndASuccessClearsTheLimitFlags) {
    StartService();
    SignIn();
    // The game's daily limit: the reply's data still hands out the next key, and the next post uses it.
    Next gameLimit;
    gameLimit.result = 10201;
    service->ScriptPost(gameLimit);
    const std::string before = manager->_AuthKey;
    ASSERT_TRUE(Post(3));
    const std::string rolled = service->CurrentKey();
    EXPECT_NE(rolled, before);
    EXPECT_EQ(manager->_AuthKey, rolled);
    EXPECT_TRUE(manager->_isOverMaxGameKL);
    Next limit;
    limit.result = 10202;
    service->ScriptPost(limit);
    ASSERT_TRUE(Post(3));
    EXPECT_EQ(service->Exchanges().back().keyUsed, rolled);
    EXPECT_FALSE(service->Exchanges().back().plain.empty());
    EXPECT_TRUE(manager->_isOverMaxUserKL);
    // A scripted reply serves one post. Nothing is scripted for this one, so the service grants
    // it.
    const auto ok = Post(1);
    ASSERT_TRUE(ok);
    EXPECT_TRUE(ok->first);
    EXPECT_NE(service->Exchanges().back().keyUsed, rolled) << "the player-limit reply rolled the key again";
    EXPECT_FALSE(service->Exchanges().back().plain.empty());
    EXPECT_FALSE(manager->_isOverMaxUserKL);
    EXPECT_FALSE(manager->_isOverMaxGameKL);
    // Repeats the player limit after the success. The notice has to come again, which shows that
    // clearing the flag also lets the player be told anew.
    notices.clear();
    service->ScriptPost(limit);
    ASSERT_TRUE(Post(3));
    EXPECT_EQ(notices, (std::vector<std::string>{Msg::OverMaxUserKL}));
}

// The lookup takes over whatever key it is handed, even the two characters K7, and the sign-in
// still succeeds. The trouble appears when the next post can't be sealed: it is dropped before
// sending, and the caller is still answered with (false, 0).
TEST_F(KovalinkTest, APostTheHandedOutKeyCannotSealIsNotSent) {
    StartService();
    Next shortKey;
    shortKey.handOut = "K7";
    service->ScriptLookup(shortKey);
    SignIn();
    ASSERT_EQ(manager->_AuthKey, "K7");
    const auto got = Post(3);
    ASSERT_TRUE(got);
    EXPECT_EQ(*got, std::make_pair(false, 0));
    EXPECT_EQ(service->Exchanges().size(), 1u) << "a post went out unsealed";
    EXPECT_TRUE(Logged("[KL]CO_PostKL_ERR: "));
    // The next lookup hands out a usable key, and posts go again.
    std::optional<bool> looked;
    // The lookup does not depend on the rolling key, which is why it can replace one that is of no
    // use.
    manager->RequestGetAccountSN([&](bool ok) { looked = ok; });
    ASSERT_TRUE(Until([&] { return looked.has_value(); }));
    const auto again = Post(2);
    ASSERT_TRUE(again);
    EXPECT_EQ(*again, std::make_pair(true, 2));
}

TEST_F(KovalinkTest, NoLogLineCarriesAKey) {
    StartService();
    SignIn();
    std::vector<std::string> keys{SignKey};
    // A granted post, a refused one and a reply that is not HTTP together make the success, limit
    // and error paths each write their log lines.
    ASSERT_TRUE(Post(3));
    Next limit;
    limit.result = 10201;
    service->ScriptPost(limit);
    ASSERT_TRUE(Post(3));
    Next garbage;
    garbage.garbage = true;
    service->ScriptPost(garbage);
    ASSERT_TRUE(Post(3));
    for (const auto& e : service->Exchanges()) keys.push_back(e.keyUsed);
    keys.push_back(service->CurrentKey());
    // The lines the service's people read are there...
    for (const char* line : {"[Kovalink]SocialLogin Success!", "[KL]AccountSN: 7000123", "[KL]CO_PostKL_point: 3",
                             "[KL]CO_PostKL_result: 10201", "[KL]CO_PostKL_ERR: "})
        EXPECT_TRUE(Logged(line)) << line;
    // ...and none of them gives a key away, whole or as its first half.
    for (const std::string& key : keys) {
        // Fixes the length, so that the 16 characters searched for really are half of the key.
        ASSERT_EQ(key.size(), 32u);
        EXPECT_FALSE(Logged(key.substr(0, 16))) << key;
    }
}

TEST_F(KovalinkTest, TheInformationPanelShowsOnlyToAPlayerWithoutAnAccount) {
    StartService();
    Manager();
    platform::GameObject* info = MakeObject("Info");
    info->SetActive(false);
    manager->_Info = info;
    std::vector<bool> closed;
    // Records the flag each answer carries: false from the log-in button, true from the close.
    auto keep = [&](bool fromClose) { closed.push_back(fromClose); };
    manager->ActiveKLInfo(keep);
    EXPECT_FALSE(info->activeSelf()) << "not set up yet";
    // A failed platform login leaves the manager set up but logged out, the one state in which
    // this test sees the panel open.
    platform::GamesService::SetLoginSucceeds(false);
    manager->initialize();
    Step(3);
    manager->ActiveKLInfo(keep);
    EXPECT_TRUE(info->activeSelf());
    std::vector<std::string> opened;
    platform::UrlOpener::observer = [&](const std::string& url) { opened.push_back(url); };
    // Its log-in button opens the account page, answers false and keeps the callback for the close.
    manager->OnClickKLInfoLogin();
    EXPECT_FALSE(info->activeSelf());
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_NE(opened[0].find("/QZLGame/?CSN=1001&GSN=20417"), std::string::npos);
    EXPECT_EQ(closed, (std::vector<bool>{false}));
    manager->CloseKLInfo();
    manager->CloseKLInfo();
    EXPECT_EQ(closed, (std::vector<bool>{false, true})) << "the close answers once, then the callback is gone";
    // Logged in, it stays away.
    platform::GamesService::SetLoginSucceeds(true);
    manager->RequestGetAccountSN([this](bool ok) { manager->SetButtonState(ok); });
    ASSERT_TRUE(Settle());
    ASSERT_TRUE(manager->_isLogin);
    manager->ActiveKLInfo(keep);
    EXPECT_FALSE(info->activeSelf());
}

TEST_F(KovalinkTest, LookupFailuresLeaveThePlayerLoggedOut) {
    StartService();
    Manager();
    struct Case {
        const char* name;
        Next next;
        bool stage;
        size_t notices;
        int resets;
    };
    Next noData;
    noData.result = 1;
    noData.withoutData = true;
    Next notFound;
    notFound.result = 10300;
    notFound.withoutData = true;
    Next other;
    other.result = 77;
    Next cut;
    cut.truncateAfter = 4;
    // The two 10300 rows differ only in the stage flag. The popup is reset once in both, but the
    // notice appears only outside a stage.
    const Case cases[] = {
        {"result 1 without data", noData, false, 0, 0},
        {"no account, on the map", notFound, false, 1, 1},
        {"no account, in a stage", notFound, true, 0, 1},
        {"another code", other, false, 0, 0},
        {"a reply cut short", cut, false, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        notices.clear();
        popupResets = 0;
        inStage = c.stage;
        service->ScriptLookup(c.next);
        std::optional<bool> got;
        // Fills in the player id by hand, because this test never calls initialize().
        manager->_gameAccountTypeID = PlayerId;
        manager->RequestGetAccountSN([&](bool ok) { got = ok; });
        ASSERT_TRUE(Until([&] { return got.has_value(); }));
        EXPECT_FALSE(*got);
        EXPECT_FALSE(manager->_isLogin);
        EXPECT_EQ(notices.size(), c.notices);
        EXPECT_EQ(popupResets, c.resets);
    }
}

TEST_F(KovalinkTest, ComingBackToTheAppLooksTheAccountUpAgain) {
    StartService();
    SignIn();
    bool advertPlaying = false;
    Kovalink_Manager::hooks.advertPlaying = [&] { return advertPlaying; };
    // Steps a frame after each change, so that the pause and the return don't fall into the same
    // frame.
    auto comeBack = [&] {
        platform::Application::InjectPause(true);
        Step();
        platform::Application::InjectPause(false);
        Step();
    };
    // Back from the background while a slow post is out: a fresh lookup waits its turn, and the player counts as
    // logged out from the moment it is asked until its reply.
    Next slow;
    // Long enough to keep the first post unanswered while the app goes away and comes back.
    slow.stallMillis = 300;
    service->ScriptPost(slow);
    std::optional<bool> first;
    manager->PostKL(1, [&](bool ok, int) { first = ok; });
    Step();
    comeBack();
    EXPECT_FALSE(manager->_isLogin);
    bool answered = false;
    manager->PostKL(3, [&](bool, int) { answered = true; });
    ASSERT_TRUE(Settle());
    EXPECT_TRUE(manager->_isLogin);
    EXPECT_TRUE(first.value_or(false));
    EXPECT_FALSE(answered) << "a post asked while the lookup waited is not sent";
    // The reset comes from the second post, asked while logged out. It gets no callback, just like
    // a post made before any sign-in.
    EXPECT_EQ(popupResets, 1);
    auto lookups = [&] {
        int n = 0;
        for (const auto& e : service->Exchanges()) n += e.path == "/GameGetDAccountQzcry";
        return n;
    };
    EXPECT_EQ(lookups(), 2);
    // The sign-in's lookup, the slow post and the lookup on return make three, so the second post
    // never reached the service.
    EXPECT_EQ(service->Exchanges().size(), 3u);
    // Not while an advert plays (the advert itself takes the app away), nor while disabled.
    advertPlaying = true;
    comeBack();
    advertPlaying = false;
    manager->DisableKovalink();
    comeBack();
    Step(5);
    // Asking for a lookup logs the player out at once, so still being logged in shows that neither
    // return asked for one.
    EXPECT_TRUE(manager->_isLogin);
    EXPECT_EQ(lookups(), 2);
}

TEST_F(KovalinkTest, TheDailyLoginGoesOncePerUtcDayAndAServerErrorCountsAsDone) {
    StartService();
    Next error;
    error.httpStatus = 500;
    service->ScriptDailyLogin(error);
    SignIn();
    EXPECT_TRUE(save.DailyDayCheck) << "HTTP 500 counts as done";
    EXPECT_TRUE(icon->_ActiveMaker->activeSelf());
    // A second sign-in on the same day sends nothing.
    std::optional<bool> done;
    manager->Request_DailyLoginReward([&](bool ok) { done = ok; });
    // Checked without stepping a frame: when the day is already done, the callback runs inside the
    // call itself.
    EXPECT_TRUE(done.value_or(false));
    EXPECT_EQ(service->DailyLoginBodies().size(), 1u);
    // Past UTC midnight it goes again.
    day = 15;
    done.reset();
    manager->Request_DailyLoginReward([&](bool ok) { done = ok; });
    // The save holds day 14 and the clock now says 15, so the mark is cleared straight away,
    // before any reply. The answer sets it again.
    EXPECT_FALSE(save.DailyDayCheck);
    ASSERT_TRUE(Until([&] { return done.has_value(); }));
    EXPECT_EQ(service->DailyLoginBodies().size(), 2u);
    EXPECT_EQ(save.DailyDay, 15);
    EXPECT_TRUE(save.DailyDayCheck);
}

TEST_F(KovalinkTest, AStalledDailyLoginTimesOutWhileFramesKeepRunning) {
    StartService();
    Next stall;
    stall.stallMillis = 6000;
    service->ScriptDailyLogin(stall);
    Manager().initialize();
    // Each frame is timed on its own (the short sleep between frames lets the answers in).
    std::vector<double> frameMillis;
    const auto start = std::chrono::steady_clock::now();
    // Steps by hand instead of through Until, because each Step() has to be timed separately.
    while (!manager->_isLogin && std::chrono::steady_clock::now() - start < WallLimit) {
        const auto begun = std::chrono::steady_clock::now();
        Step();
        frameMillis.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begun).count());
        std::this_thread::sleep_for(1ms);
    }
    const auto took = std::chrono::steady_clock::now() - start;
    ASSERT_TRUE(manager->_isLogin) << "the lookup follows the timed-out daily login";
    // The lower bound rules out a request that failed at once. The upper one lies below the
    // 6-second stall, so the client must have given up by itself and not received the late answer.
    EXPECT_GE(took, 2900ms);
    EXPECT_LT(took, 5500ms);
    // Unlike an HTTP 500, a time-out leaves the day open, yet the account lookup goes ahead all
    // the same.
    EXPECT_FALSE(save.DailyDayCheck) << "a time-out is not a daily login";
    EXPECT_TRUE(Logged("[KL]_CO_Request_DailyLoginReward failed: "));
    // A client that waited inside a frame would show one frame as long as the stall.
    std::vector<double> sorted = frameMillis;
    std::sort(sorted.begin(), sorted.end());
    const double longest = sorted.back();
    const double median = sorted[sorted.size() / 2];
    // The properties are stored as whole numbers, so milliseconds are turned into microseconds
    // first: 0.25 ms is kept as 250, not 0.
    RecordProperty("frames", static_cast<int>(sorted.size()));
    RecordProperty("longestFrameMicros", static_cast<int>(longest * 1000));
    RecordProperty("medianFrameMicros", static_cast<int>(median * 1000));
    std::printf("stalled daily login: %zu frames in %.0f ms, longest frame %.3f ms, median %.3f ms\n",
                sorted.size(), std::chrono::duration<double, std::milli>(took).count(), longest, median);
    // Waiting inside a frame would give few frames, one of them lasting seconds. The 1000 ms bound
    // leaves room for a busy machine and is still well under the 2.9 seconds the time-out takes at
    // least.
    EXPECT_GT(sorted.size(), 100u);
    EXPECT_LT(longest, 1000.0);
}

TEST_F(KovalinkTest, TheLiveServiceIsReachedOverVerifiedTls) {
    StartService(true, true);
    SignIn();
    EXPECT_TRUE(manager->Endpoints().live);
    // A search from position 0 backwards can match only at the very start, so a result of 0 means
    // the URL begins with https.
    EXPECT_EQ(manager->Endpoints().lookupUrl.rfind("https://", 0), 0u);
}

TEST_F(KovalinkTest, AnUntrustedCertificateIsRefused) {
    StartService(true, false);
    Manager().initialize();
    // The refusal has to end the sign-in chain too; an exchange left pending would run into the
    // wall limit here.
    ASSERT_TRUE(Settle());
    EXPECT_FALSE(manager->_isLogin);
    // The connection fails during verification, so no account request gets as far as the service.
    EXPECT_TRUE(service->Exchanges().empty());
    EXPECT_FALSE(icon->_ActiveButton->activeSelf());
}

// A post without a login is dropped with no callback, unlike one refused by the service or by the
// sealing, which answers (false, 0). A caller therefore can't count on hearing back.
TEST_F(KovalinkTest, PostsWithoutAnAccountResetThePopupOnceAndNeverAnswer) {
    StartService();
    Manager();
    bool called = false;
    manager->PostKL(3, [&](bool, int) { called = true; });
    manager->PostKL(3, [&](bool, int) { called = true; });
    Step(5);
    EXPECT_FALSE(called);
    // Two posts but one reset: the second finds the popup already dealt with.
    EXPECT_EQ(popupResets, 1);
    EXPECT_FALSE(icon->_ActiveButton->activeSelf());
    manager->DisableKovalink();
    manager->PostKL(3, [&](bool, int) { called = true; });
    // Once disabled, initialize() starts nothing: the icons stay hidden and no exchange takes
    // place.
    manager->initialize();
    Step(5);
    EXPECT_FALSE(called);
    EXPECT_FALSE(icons->activeSelf());
    EXPECT_EQ(service->Exchanges().size(), 0u);
}

TEST_F(KovalinkTest, ACancelledSignInSaysSoAndStaysSetUp) {
    StartService();
    platform::GamesService::SetLoginSucceeds(false);
    Manager().initialize();
    Step(3);
    // Being set up and being logged in are separate states. A cancelled platform login keeps the
    // first, stores no player id and stops the chain before the daily login.
    EXPECT_TRUE(manager->_isInit);
    EXPECT_FALSE(manager->_isLogin);
    EXPECT_EQ(notices, (std::vector<std::string>{Msg::CancelGpgsLogin}));
    EXPECT_TRUE(manager->_gameAccountTypeID.empty());
    EXPECT_TRUE(service->DailyLoginBodies().empty());
}

TEST_F(KovalinkTest, TheAccountPageAndTheStorePageOpenThroughTheUrlOpener) {
    StartService();
    SignIn();
    std::vector<std::string> opened;
    platform::UrlOpener::observer = [&](const std::string& url) { opened.push_back(url); };
    // An id with a space and an ampersand shows the escaping: they become + and %26. A bare
    // ampersand would end the value early and start another parameter named x.
    manager->_gameAccountTypeID = "g 1&x";
    manager->OnClick_KovalinkAccount();
    manager->OnClick_Open_Kovalink();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[0], "http://127.0.0.1:21040/QZLGame/?CSN=1001&GSN=20417&GameAccountType=2"
                         "&GameAccountTypeID=g+1%26x&GameMarketType=1");
    EXPECT_EQ(opened[1], "market://details?id=com.velmora.kovalink");
}

}  // namespace
