#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;

namespace {
class PlayerPrefsTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tl-prefs-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlayerPrefs::Open(folder);
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(folder);
    }
    std::string File() const { return folder + "/" + PlayerPrefs::kFileName; }
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    static void Write(const std::string& path, const std::string& text) {
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    }
    int CountAside() const {
        int n = 0;
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.path().filename().string().find(".damaged-") != std::string::npos) ++n;
        }
        return n;
    }
    std::string folder;
};
}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveAReopenAndReachTheFileOnlyAtTheFrameEnd) {
    const std::pair<std::string, std::string> entries[] = {
        {"plain", "value"},       {"tab\tkey", "line1\nline2\r\n"}, {"back\\slash", "\\t not a tab"},
        {"empty", ""},            {"한글", "日本語 text"},           {"end 1 abc", "trailer-like name"},
    };
    for (const auto& [k, v] : entries) PlayerPrefs::SetString(k, v);
    PlayerPrefs::SetInt("gold", -1234);
    PlayerPrefs::SetFloat("volume", 0.1f);
    EXPECT_FALSE(fs::exists(File()));
    PlayerPrefs::FlushIfDirty();
    ASSERT_TRUE(fs::exists(File()));
    EXPECT_EQ(fs::status(File()).permissions() & fs::perms::others_read, fs::perms::none);

    PlayerPrefs::Close();
    EXPECT_FALSE(PlayerPrefs::HasKey("plain"));
    ASSERT_TRUE(PlayerPrefs::Open(folder));
    for (const auto& [k, v] : entries) {
        EXPECT_TRUE(PlayerPrefs::HasKey(k)) << k;
        EXPECT_EQ(PlayerPrefs::GetString(k, "missing"), v) << k;
    }
    EXPECT_EQ(PlayerPrefs::GetInt("gold"), -1234);
    EXPECT_EQ(PlayerPrefs::GetFloat("volume"), 0.1f);
}

TEST_F(PlayerPrefsTest, TypedReadsFallBackToTheDefault) {
    PlayerPrefs::SetString("text", "12abc");
    PlayerPrefs::SetString("big", "99999999999");
    PlayerPrefs::SetInt("n", 7);
    EXPECT_EQ(PlayerPrefs::GetInt("text", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("big", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetInt("absent", 5), 5);
    EXPECT_EQ(PlayerPrefs::GetFloat("text", 2.5f), 2.5f);
    EXPECT_EQ(PlayerPrefs::GetFloat("n"), 7.f);
    EXPECT_EQ(PlayerPrefs::GetString("absent", "d"), "d");
}

TEST_F(PlayerPrefsTest, DeletesAreWrittenToo) {
    PlayerPrefs::SetString("a", "1");
    PlayerPrefs::SetString("b", "2");
    PlayerPrefs::SetString("c", "3");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::FlushIfDirty();
    PlayerPrefs::Close();
    PlayerPrefs::Open(folder);
    EXPECT_FALSE(PlayerPrefs::HasKey("a"));
    EXPECT_TRUE(PlayerPrefs::HasKey("b"));
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Close();  // quit writes pending changes
    PlayerPrefs::Open(folder);
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
    EXPECT_FALSE(PlayerPrefs::HasKey("c"));
}

TEST_F(PlayerPrefsTest, AHalfWrittenTempFileNeverReplacesTheStore) {
    PlayerPrefs::SetString("gold", "500");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const std::string good = Read(File());
    // A crash mid-write leaves the temp file cut short beside the intact store.
    Write(File() + ".tmp", good.substr(0, good.size() / 2));
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder));
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "500");
    EXPECT_FALSE(fs::exists(File() + ".tmp"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(CountAside(), 0);
}

TEST_F(PlayerPrefsTest, ADamagedStoreIsSetAsideAndReported) {
    PlayerPrefs::SetString("gold", "500");
    PlayerPrefs::SetString("stars", "12");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const std::string good = Read(File());
    std::string edited = good;
    edited[edited.find("500")] = '9';
    std::string noHeader = good;
    noHeader[0] = 'T';
    const std::pair<const char*, std::string> damages[] = {
        {"edited value", edited},
        {"cut short", good.substr(0, good.size() - 10)},
        {"no trailer", good.substr(0, good.find("end "))},
        {"bad header", noHeader},
        {"empty", ""},
        {"foreign", "gold=500\n"},
        {"extra line", good + "x\ty\n"},
    };
    for (const auto& [what, text] : damages) {
        fs::remove_all(folder);
        fs::create_directories(folder);
        Write(File(), text);
        LogCapture log;
        EXPECT_FALSE(PlayerPrefs::Open(folder)) << what;
        EXPECT_EQ(log.Count(LogLevel::Error), 1) << what;
        EXPECT_TRUE(log.Contains("damaged")) << what;
        EXPECT_FALSE(PlayerPrefs::HasKey("gold")) << what;
        EXPECT_FALSE(fs::exists(File())) << what;
        ASSERT_EQ(CountAside(), 1) << what;
        // The damaged bytes are kept as they were; new writes go to a fresh store.
        for (const auto& e : fs::directory_iterator(folder)) {
            if (e.path().string().find(".damaged-") != std::string::npos) {
                EXPECT_EQ(Read(e.path()), text) << what;
            }
        }
        PlayerPrefs::SetString("new", "1");
        ASSERT_TRUE(PlayerPrefs::Save());
        PlayerPrefs::Close();
        EXPECT_TRUE(PlayerPrefs::Open(folder)) << what;
        EXPECT_EQ(PlayerPrefs::GetString("new"), "1");
        EXPECT_EQ(CountAside(), 1) << what;
        PlayerPrefs::Close();
    }
}

TEST_F(PlayerPrefsTest, AFailedWriteStaysPendingAndIsRetried) {
    PlayerPrefs::SetString("gold", "1");
    fs::remove_all(folder);  // the folder vanished under the game
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    PlayerPrefs::FlushIfDirty();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // reported once, not every frame
    fs::create_directories(folder);
    PlayerPrefs::FlushIfDirty();
    EXPECT_TRUE(fs::exists(File()));
    PlayerPrefs::Close();
    PlayerPrefs::Open(folder);
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "1");
}
