/*
 * Sends events through the analytics manager and checks them in two places: the list of recent
 * events kept in memory and the log file, which holds one JSON object a line. The manager, the
 * attribution records, the settings and the log folder are shared by the whole process, so the
 * fixture resets them around each test and gives the log a temporary folder of its own. Further
 * tests cover the limits on both stores, the way of a push token, the choice of the A/B group and
 * the start of the second analytics service.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/prefs/SecurityPlayerPrefs.h"
#include "platform/sdk/AnalyticsLog.h"
#include "platform/sdk/Attribution.h"
#include "platform/sdk/DesktopBridge.h"
#include "platform/sdk/PushMessages.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/Settings.h"
#include "platform/store/TextAssets.h"
#include "services/FirebaseManager.h"
#include "services/FlurryManager.h"
#include "services/bridge/Native_Brige.h"
#include "support/FrameDriver.h"
#include "ui/GameManager.h"

namespace {

class AnalyticsRules : public FrameDriver {
protected:
    // The log folder is set last, once the directory exists and is empty, so the lines a test
    // reads are those written after this point.
    void SetUp() override {
        FrameDriver::SetUp();
        platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath), "");
        FirebaseManager::Instance().ClearSentEvents();
        platform::Attribution::Clear();
        // The process id keeps test processes that run side by side out of each other's folder.
        // Tests within one process share the name, hence the removal before it is created.
        folder = std::filesystem::temp_directory_path() / ("analytics-rules-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::AnalyticsLog::SetFolder(folder.string());
    }
    // The log is pointed away from the folder before the folder is deleted at the very end.
    // Dropping the event handler ends the push subscription a test may have opened, which would
    // otherwise carry over into the next one.
    void TearDown() override {
        platform::AnalyticsLog::SetFolder("");
        platform::DesktopBridge::dataFolder.clear();
        platform::PlayerPrefs::DeleteAll();
        FirebaseManager::Instance().destroyEventHandler();
        FrameDriver::TearDown();
        std::filesystem::remove_all(folder);
    }
    // Parses the log line by line. A line that is not valid JSON makes parse throw and fails the
    // test, and a log that does not exist yields an empty list.
    std::vector<nlohmann::json> LogLines() const {
        std::vector<nlohmann::json> out;
        std::ifstream in(platform::AnalyticsLog::Path());
        std::string line;
        while (std::getline(in, line)) out.push_back(nlohmann::json::parse(line));
        return out;
    }
    std::filesystem::path folder;
};

// These three build the expected event for each kind of value: text leaves the number at 0, a
// whole number leaves the text empty and sets the flag after it, and a real number uses its own
// field and flag.
AnalyticsEvent Text(const char* n, const char* p, const char* v) { return {n, p, v, 0, false}; }
AnalyticsEvent Int(const char* n, const char* p, int v) { return {n, p, "", v, true}; }
AnalyticsEvent Real(const char* n, const char* p, double v) {
    AnalyticsEvent e{n, p, "", 0, false};
    e.doubleValue = v;
    e.isDouble = true;
    return e;
}

}  // namespace

TEST_F(AnalyticsRules, EveryFormFollowsTheEventRules) {
    using N = FB_EVENT_NAME;
    using P = FB_EVENT_PARAM_NAME;
    FirebaseManager& fb = FirebaseManager::Instance();
    // The cases show the naming rules. A stage of -1 adds no category. Text under behavior puts
    // the category in place of the parameter name, score and useitem get it as a prefix, and a
    // number under user ignores it. LogEvent_ADChoice keeps only its first argument, and
    // LogEvent_Collection writes the number twice, plain and padded. The real values 12.5, 0.25
    // and 1.5 are exact in binary, so widening from float changes nothing.
    const struct {
        std::function<void()> send;
        AnalyticsEvent want;
    } cases[] = {
        {[&] { fb.logEvent(N::STAGE, P::behavior, "begin", -1); }, Text("STAGE", "", "begin")},
        {[&] { fb.logEvent(N::STAGE, P::score, 300, -1); }, Int("STAGE", "_score", 300)},
        {[&] { fb.logEvent(N::STAGE, P::useitem, 2, 7); }, Int("STAGE", "Stage_00007_useitem", 2)},
        {[&] { fb.logEvent(N::STAGE, P::user, 5, 7); }, Int("STAGE", "user", 5)},
        {[&] { fb.logEvent(N::STAGE, P::behavior, "play", 12345); }, Text("STAGE", "Stage_12345", "play")},
        {[&] { fb.logEvent(N::PLAY_TIME, P::user, 12.5, 3); }, Real("PLAY_TIME", "user", 12.5)},
        {[&] { fb.logEvent(N::PLAY_TIME, P::newuser, 0.25f, -1); }, Real("PLAY_TIME", "newuser", 0.25)},
        {[&] { fb.logEventWithParametersFloat("X", "y", 1.5f); }, Real("X", "y", 1.5)},
        {[&] { fb.LogEvent_ADChoice("DailyReward", "click", 9); }, Text("AD", "location", "DailyReward")},
        {[&] { fb.LogEvent_AdLocation(4, "top"); }, Text("AD", "location", "ADLocationStage_00004")},
        {[&] { fb.LogEvent_Collection(P::move, 0); }, Text("collection", "move", "move_0Stage_00000")},
        {[&] { fb.logEvent(N::retention_d3, P::user, "", -1); }, Text("retention_d3", "user", "")},
    };
    // Each event is compared right after it is sent, while it is still the newest in the list.
    for (const auto& c : cases) {
        c.send();
        EXPECT_EQ(fb.SentEvents().back(), c.want) << c.want.name << " " << c.want.paramName;
    }
    // Each event is one line of the log, with its value's type.
    const std::vector<nlohmann::json> lines = LogLines();
    // One line per case is required first, because the checks below pick lines by the index of
    // their case.
    ASSERT_EQ(lines.size(), std::size(cases));
    EXPECT_EQ(lines[1]["value"], 300);
    EXPECT_EQ(lines[5]["value"], 12.5);
    EXPECT_EQ(lines[0]["value"], "begin");
    EXPECT_EQ(lines[0]["param"], "");
}

TEST_F(AnalyticsRules, CheatModeMarksEveryFormsName) {
    // The manager is not handed this object; it finds the cheat flag by itself, so the GameManager
    // has to exist before the first event is sent.
    GameManager* gm = MakeObject("GameManager")->AddComponent<GameManager>();
    gm->isCheatModeOn = true;
    FirebaseManager& fb = FirebaseManager::Instance();
    fb.logEvent(FB_EVENT_NAME::STAGE, FB_EVENT_PARAM_NAME::score, 1, 2);
    fb.logEvent(FB_EVENT_NAME::PLAY_TIME, FB_EVENT_PARAM_NAME::user, 2.0, -1);
    fb.LogEvent_ADChoice("RewardBox", "", 0);
    // The mark is five characters long: for "AD_test" the comparison starts at index 2.
    for (const AnalyticsEvent& e : fb.SentEvents()) EXPECT_EQ(e.name.substr(e.name.size() - 5), "_test") << e.name;
    // Only the event name is marked; the parameter keeps its usual form.
    EXPECT_EQ(fb.SentEvents()[0].paramName, "Stage_00002_score");
}

TEST_F(AnalyticsRules, TheRecentEventsAreBounded) {
    // 1000 has to stay above both RecentLimit values, or the lists would not fill up and the sizes
    // would differ.
    for (int i = 0; i < 1000; ++i) FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "x", -1);
    EXPECT_EQ(FirebaseManager::Instance().SentEvents().size(), FirebaseManager::RecentLimit);
    for (int i = 0; i < 1000; ++i) platform::Attribution::TrackEvent("tok");
    EXPECT_EQ(platform::Attribution::TrackedEvents().size(), platform::Attribution::RecentLimit);
}

TEST_F(AnalyticsRules, TheLogMovesAsidePastItsLimit) {
    {
        // Fills the log to exactly its limit. The inner scope closes the stream, so all bytes are
        // on disk before the event is logged.
        std::ofstream big(platform::AnalyticsLog::Path(), std::ios::binary);
        big << std::string(platform::AnalyticsLog::MaxBytes, 'x');
    }
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "after", -1);
    // The full size shows that the old log was moved whole and the new event went into a fresh
    // file.
    EXPECT_EQ(std::filesystem::file_size(platform::AnalyticsLog::Path() + ".1"), platform::AnalyticsLog::MaxBytes);
    const std::vector<nlohmann::json> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["value"], "after");
}

TEST_F(AnalyticsRules, TextIsQuotedSoEveryLineReads) {
    // A raw line break would split the entry in two, so the quote, backslash, newline and control
    // character must all be escaped and come back unchanged.
    FirebaseManager::Instance().logEvent(FB_EVENT_NAME::AD, FB_EVENT_PARAM_NAME::location, "a \"b\"\n\\c\x01 한", -1);
    const std::vector<nlohmann::json> lines = LogLines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["value"], "a \"b\"\n\\c\x01 한");
}

TEST_F(AnalyticsRules, PushTokenGoesToAttributionAndNeverToTheLog) {
    // Subscribes to push messages; without this the token delivered next would not reach the
    // attribution.
    FirebaseManager::Instance().initCloudMessaging();
    platform::PushMessages::DeliverToken("secret-push-token-123");
    platform::PushMessages::DeliverMessage("ops");
    EXPECT_EQ(platform::Attribution::PushDeviceToken(), "secret-push-token-123");
    platform::Attribution::TrackEvent("rt15d3");
    platform::Attribution::TrackAdRevenue({"local", "rewarded", 0.02, "USD"});
    // Searches the raw text rather than parsed fields, so the token would be found wherever it
    // stood in a line.
    std::ifstream in(platform::AnalyticsLog::Path());
    const std::string all((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(all.find("secret-push-token"), std::string::npos);
    // The two lines come from TrackEvent and TrackAdRevenue; the token and the message added none.
    EXPECT_EQ(LogLines().size(), 2u);
    FirebaseManager::Instance().destroyEventHandler();
    EXPECT_FALSE(platform::PushMessages::Subscribed());
    // After the handler is gone a new token is not taken over, so the earlier one remains.
    platform::PushMessages::DeliverToken("later");
    EXPECT_EQ(platform::Attribution::PushDeviceToken(), "secret-push-token-123");
}

TEST_F(AnalyticsRules, AbGroupFollowsTheDeviceIdsLastCharacter) {
    // The groups match the parity of the character code, not of a hexadecimal digit: '0' (48) and
    // 'b' (98) are even and give A, '1' (49) and 'a' (97) are odd and give B.
    const std::pair<const char*, ABTestType> cases[] = {{"id-0", ABTestType::A}, {"id-1", ABTestType::B},
                                                        {"id-a", ABTestType::B}, {"id-b", ABTestType::A}};
    for (const auto& [id, group] : cases) {
        // The id has to be set before SetType, which derives the group from it.
        Native_Brige::SetUUID(id);
        FirebaseManager::Instance().SetType();
        EXPECT_EQ(FirebaseManager::Instance().TestType, group) << id;
    }
}

TEST_F(AnalyticsRules, SecondAnalyticsStartsWithTheKeyOfTheSettings) {
    FlurryManager* flurry = MakeObject("FlurryManager")->AddComponent<FlurryManager>();
    // The key is already filled in when AddComponent returns, while the start is checked only
    // after a frame has run.
    EXPECT_EQ(flurry->FLURRY_API_KEY.size(), 20u);
    Step();
    EXPECT_TRUE(flurry->Started());
}
