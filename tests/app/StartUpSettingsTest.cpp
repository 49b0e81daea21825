/*
 * Starts the built program on assets folders whose settings are absent, cut short or lacking
 * proper secure keys, and checks that it stops with status 1 and a message about the packaged
 * settings before a game begins. Each case gets its own folder, named after it, for assets, data
 * and output.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
namespace fs = std::filesystem;

// Runs the program on an assets folder holding only the given settings text (none when empty).
struct RunResult {
    int status = -1;
    std::string output;
};
RunResult StartWithSettings(const std::string& name, const std::string& settings) {
    const fs::path root = fs::path(TL_BINARY_DIR) / ("start-up-settings-" + name);
    fs::remove_all(root);
    fs::create_directories(root / "assets" / "Settings");
    // The temporary stream closes at the end of this statement, so the settings are on disk before
    // the program starts.
    if (!settings.empty()) std::ofstream(root / "assets" / "Settings" / "settings.json") << settings;
    const fs::path out = root / "out.txt";
    // The two-frame limit makes the program end by itself even if it wrongly accepts the settings.
    const std::string command = std::string(TL_BINARY_DIR) + "/app/tessaloom --headless --frames 2 --assets " +
                                (root / "assets").string() + " --data-dir " + (root / "data").string() + " >" +
                                out.string() + " 2>&1";
    const int status = std::system(command.c_str());
    std::ostringstream text;
    text << std::ifstream(out).rdbuf();
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
}

TEST(StartUp, StopsWithoutThePackagedSettingsOrTheirSecureKeys) {
    const struct {
        const char* name;
        const char* settings;
    } cases[] = {
        {"missing", ""},
        {"broken", "{\"secure\": "},
        {"no-keys", R"({"developer": {"showLeftMove": false}})"},
        {"short-salt", R"({"secure": {"keyPassword": "a", "valuePassword": "b", "salt": "0102"}})"},
    };
    for (const auto& c : cases) {
        const RunResult run = StartWithSettings(c.name, c.settings);
        EXPECT_EQ(run.status, 1) << c.name << "\n" << run.output;
        EXPECT_NE(run.output.find("packaged settings"), std::string::npos) << c.name << "\n" << run.output;
        EXPECT_EQ(run.output.find("seed "), std::string::npos) << c.name;  // stopped before the game began
    }
}

}  // namespace
