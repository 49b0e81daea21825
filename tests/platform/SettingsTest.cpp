/*
 * Checks how a packaged settings file and an optional user file merge into one set of values read
 * by dotted keys. The tests write or pick the two files, call a load, then read values and count
 * what was logged. The loaded values are static and shared, so each test loads its own before
 * reading. Tests that load from a temporary folder end with another load, which keeps their values
 * from reaching later tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/Settings.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::Settings;

namespace {
const std::string kFixtures = TL_TEST_FIXTURES;
}

TEST(Settings, TheUserFileOverridesKeyByKey) {
    Settings::LoadFrom(kFixtures + "/settings_packaged.json", kFixtures + "/settings_user.json");
    EXPECT_EQ(Settings::GetString("server.host"), "10.0.0.5");   // replaced
    EXPECT_EQ(Settings::GetInt("server.port"), 8080);            // sibling kept
    EXPECT_EQ(Settings::GetString("ads.id"), "user-ad");         // nested replaced
    EXPECT_TRUE(Settings::GetBool("ads.test"));                  // nested sibling kept
    EXPECT_TRUE(Settings::GetBool("developer.cheat"));           // switched on only by the user file
    EXPECT_EQ(Settings::GetString("extra"), "added");            // added
    EXPECT_EQ(Settings::GetFloat("ratio"), 0.25);
    // A load replaces the former values instead of adding to them. Passing true as the default
    // shows that the packaged file itself holds false, since a missing key would return true.
    Settings::LoadFrom(kFixtures + "/settings_packaged.json", "");
    EXPECT_FALSE(Settings::GetBool("developer.cheat", true));
    EXPECT_EQ(Settings::GetString("server.host"), "127.0.0.1");
}

TEST(Settings, WrongTypesAndMissingKeysGiveTheDefault) {
    Settings::LoadFrom(kFixtures + "/settings_packaged.json", "");
    LogCapture log;
    EXPECT_EQ(Settings::GetInt("server.host", 3), 3);
    EXPECT_EQ(Settings::GetString("server.port", "d"), "d");
    EXPECT_FALSE(Settings::GetBool("server", false));
    // The value at server.host is a string, so a path that goes on through it finds nothing and
    // the default comes back.
    EXPECT_EQ(Settings::GetInt("server.host.deeper", 4), 4);
    // 5000000000 is above 2147483647, the largest 32-bit int, so GetInt returns its default
    // instead of a cut-off number, while GetLong reads it whole.
    EXPECT_EQ(Settings::GetInt("big", 6), 6);  // beyond 32 bits
    EXPECT_EQ(Settings::GetLong("big"), 5000000000LL);
    EXPECT_EQ(Settings::GetString("nothing.here", "z"), "z");
    EXPECT_FALSE(Settings::Has("nothing"));
    EXPECT_FALSE(log.Contains("127.0.0.1"));  // values are not logged
}

TEST(Settings, ABrokenUserFileIsIgnoredWithoutShowingItsText) {
    Settings::LoadFrom(kFixtures + "/settings_packaged.json", kFixtures + "/settings_broken.json");
    // The capture starts after the first load, so the single error counted below belongs to the
    // second one: a broken file is reported again on a repeated load.
    LogCapture log;
    Settings::LoadFrom(kFixtures + "/settings_packaged.json", kFixtures + "/settings_broken.json");
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_FALSE(log.Contains("hunter2"));
    EXPECT_EQ(Settings::GetString("server.host"), "127.0.0.1");
}

TEST(Settings, UserFilesWithHugeNumbersOrDeepNestingLoadWithoutCrashing) {
    // mkdtemp writes the final name over the X's, so this must be a writable array; afterwards it
    // holds the folder's path.
    char pattern[] = "/tmp/tl-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string file = std::string(pattern) + "/settings.json";
    constexpr size_t kDepth = 200000;  // far past what recursion over the value survives
    const std::string deep = std::string(kDepth, '[') + std::string(kDepth, ']');
    // 1e400 and -1e999 do not fit a double, whose limit is about 1.8e308. In those cases even the
    // valid host beside the number is dropped. The deep array is accepted, and since it replaces
    // the whole ads object, ads.id is gone and the default "d" comes back.
    const struct {
        std::string text;
        const char* host;   // "server.host" after the load
        const char* adsId;  // "ads.id" (default "d")
        int errors;
    } cases[] = {
        {R"({"server": {"host": "10.0.0.5", "port": 1e400}})", "127.0.0.1", "dev-ad", 1},  // ignored as a whole
        {R"({"server": {"host": "10.0.0.5"}, "ratio": -1e999})", "127.0.0.1", "dev-ad", 1},
        {R"({"server": {"host": "10.0.0.5"}, "ads": )" + deep + "}", "10.0.0.5", "d", 0},  // ads is an array now
    };
    for (const auto& c : cases) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // LoadFrom opens the file.
        std::ofstream(file, std::ios::trunc) << c.text;
        LogCapture log;
        Settings::LoadFrom(kFixtures + "/settings_packaged.json", file);
        // The message is cut to 60 characters because the deep case holds 400000 brackets.
        EXPECT_EQ(Settings::GetString("server.host"), c.host) << c.text.substr(0, 60);
        EXPECT_EQ(Settings::GetInt("server.port"), 8080) << c.text.substr(0, 60);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), c.errors) << c.text.substr(0, 60);
        EXPECT_EQ(Settings::GetString("ads.id", "d"), c.adsId) << c.text.substr(0, 60);
    }
    fs::remove_all(pattern);
    Settings::LoadFrom(kFixtures + "/settings_packaged.json", "");
}

TEST(Settings, PackagedSettingsLoadWithTheUsersConfigFolder) {
    char pattern[] = "/tmp/tl-config-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string config = pattern;
    fs::create_directories(config + "/tessaloom");
    std::ofstream(config + "/tessaloom/settings.json") << R"({"developer": {"showLeftMove": true}})";
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The value is copied because setenv may invalidate the pointer from getenv. Later the pointer
    // only tells whether the variable was set at all.
    const std::string saved = old ? old : "";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    Settings::Load();
    EXPECT_TRUE(Settings::GetBool("developer.showLeftMove"));
    // The user file written above has no secure group, so these 16 characters come from the
    // packaged file.
    EXPECT_EQ(Settings::GetString("secure.salt").size(), 16u);
    if (old) setenv("XDG_CONFIG_HOME", saved.c_str(), 1);
    else unsetenv("XDG_CONFIG_HOME");
    Settings::Load();
    EXPECT_FALSE(Settings::GetBool("developer.showLeftMove", true));
    fs::remove_all(config);
}

TEST(Settings, TheSecureGroupComesFromThePackagedFileOnly) {
    char pattern[] = "/tmp/tl-settings-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const std::string packaged = std::string(pattern) + "/packaged.json";
    const std::string user = std::string(pattern) + "/user.json";
    std::ofstream(packaged) << R"({"secure": {"salt": "0102030405060708", "keyPassword": "p"}, "ads": {"id": "a"}})";
    std::ofstream(user) << R"({"secure": {"salt": "ffffffffffffffff", "valuePassword": "v"}, "ads": {"id": "u"}})";
    {
        LogCapture log;
        EXPECT_TRUE(Settings::LoadFrom(packaged, user));
        EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
        // One warning names both ignored keys, the one that would replace a packaged value and the
        // one that would add a new key.
        EXPECT_TRUE(log.Contains("secure.salt, secure.valuePassword"));
        EXPECT_FALSE(log.Contains("ffff"));  // values are not logged
    }
    EXPECT_EQ(Settings::GetString("secure.salt"), "0102030405060708");
    EXPECT_EQ(Settings::GetString("secure.keyPassword"), "p");
    EXPECT_FALSE(Settings::Has("secure.valuePassword"));
    EXPECT_EQ(Settings::GetString("ads.id"), "u");  // the rest of the user's file still counts

    // Without a usable packaged file the load fails, and the user's file cannot stand in for its keys.
    for (const char* text : {"", "[1]", "{\"secure\": "}) {
        // The empty text means no file at all: the old one is removed and none is written. "[1]"
        // parses but is not an object, and the last text is cut off.
        fs::remove(packaged);
        if (*text) std::ofstream(packaged) << text;
        LogCapture log;
        EXPECT_FALSE(Settings::LoadFrom(packaged, user)) << text;
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1) << text;
        EXPECT_FALSE(Settings::Has("secure.salt")) << text;
    }
    fs::remove_all(pattern);
    Settings::LoadFrom(kFixtures + "/settings_packaged.json", "");
}
