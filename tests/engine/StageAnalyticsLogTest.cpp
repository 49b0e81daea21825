/*
 * Plays stage 1 to its clear with the analytics log sent to a temporary folder, then reads the log
 * back. SetUp chooses the folder before the test body runs, and Lines turns each JSON record into
 * one flat string. The test looks for the expected events by prefix and compares the number of
 * lines with the events FirebaseManager holds as sent.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "board/Board.h"
#include "board/items/Item.h"
#include "engine/MatchManager.h"
#include "platform/sdk/AnalyticsLog.h"
#include "services/FirebaseManager.h"
#include "support/PlayHelper.h"

namespace {

// Stage 1 played to its clear by pointer drags, headless, with the analytics log in a folder of its own.
class StageAnalyticsLog : public PlayFixture {
protected:
    uint32_t Seed() const override { return 424242u; }
    void SetUp() override {
        PlayFixture::SetUp();
        // The process id keeps test processes that run side by side out of each other's folders.
        // An id can come round again, so whatever is left under the name is removed first.
        folder = std::filesystem::temp_directory_path() / ("analytics-log-test-" + std::to_string(getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        platform::AnalyticsLog::SetFolder(folder.string());
    }
    void TearDown() override {
        platform::AnalyticsLog::SetFolder("");
        PlayFixture::TearDown();
        std::filesystem::remove_all(folder);
    }
    // "name param value" of every line of the log.
    std::vector<std::string> Lines() const {
        std::vector<std::string> out;
        std::ifstream in(platform::AnalyticsLog::Path());
        std::string line;
        while (std::getline(in, line)) {
            const nlohmann::json j = nlohmann::json::parse(line);
            EXPECT_EQ(j["sdk"], "analytics");
            EXPECT_TRUE(j["time"].is_string());
            // A text value is taken as it stands, because dump() would put quotes around it; a
            // number goes through dump(), so 3 becomes "3".
            const nlohmann::json& v = j["value"];
            out.push_back(j["name"].get<std::string>() + " " + j["param"].get<std::string>() + " " +
                          (v.is_string() ? v.get<std::string>() : v.dump()));
        }
        return out;
    }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(StageAnalyticsLog, AClearedStageLeavesItsEventsInTheLog) {
    PlayStageOneToItsClear();
    if (HasFatalFailure()) return;
    const std::vector<std::string> lines = Lines();
    // rfind from position 0 can match only at the start of the line, which makes it a prefix test.
    // A wanted text that ends in a space, such as the score, leaves the value open.
    auto has = [&](const std::string& prefix) {
        for (const std::string& l : lines)
            if (l.rfind(prefix, 0) == 0) return true;
        return false;
    };
    // (The fixture loads the stage itself, so the start's "begin" and "load" are not among them.)
    for (const char* want : {"STAGE_LEVEL user playStage_00001",
                             "STAGE Stage_00001_move ", "STAGE Stage_00001 play", "STAGE Stage_00001 clear",
                             "STAGE Stage_00001_score ", "STAGE Stage_00001_star ", "STAGE Stage_00001 clearcount",
                             "STAGE_LEVEL user clearStage_00001"})
        EXPECT_TRUE(has(want)) << want;
    // The prefix checks would still pass with doubled or extra lines, so the totals are compared
    // as well.
    EXPECT_EQ(lines.size(), FirebaseManager::Instance().SentEvents().size()) << "one line for each event sent";
}
