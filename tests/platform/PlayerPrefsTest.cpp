/*
 * Checks how the preference store keeps its values in memory and in its file. Setters and deletes
 * change memory and mark the store dirty; FlushIfDirty, Save and Close carry the changes to the
 * file. The tests close and reopen the store to prove that a value came from disk, and they damage
 * the folder or the temp file to see that neither stored nor pending data is lost.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/store/PrefsFolder.h"

namespace fs = std::filesystem;
using platform::LogCapture;
using platform::LogLevel;
using platform::PlayerPrefs;

namespace {
class PlayerPrefsTest : public PrefsFolder {};
}  // namespace

TEST_F(PlayerPrefsTest, ValuesSurviveAReopenAndReachTheFileOnlyAtTheFrameEnd) {
    // Tabs, line breaks and backslashes in keys and values must be escaped in the file and
    // restored exactly. The last key imitates the file's own trailer and must still be read as an
    // entry.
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
    // Close empties the memory, so what is read after Open can only come from the file.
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
    // The whole text must be a number that fits: "12abc" is not read as 12, and 99999999999 is
    // beyond a 32-bit int, so both give the default.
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
    // The three keys must be in the file first, or the later reads could not tell a written delete
    // from a key that was never stored.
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
    // Captures from before Open, so a complaint about the leftover temp file would be counted.
    // Open is expected to remove that file quietly and set nothing aside.
    LogCapture log;
    ASSERT_TRUE(PlayerPrefs::Open(folder));
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "500");
    EXPECT_FALSE(fs::exists(File() + ".tmp"));
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_EQ(CountAside(), 0);
}

TEST_F(PlayerPrefsTest, AFailedWriteStaysPendingAndIsRetried) {
    PlayerPrefs::SetString("gold", "1");
    fs::remove_all(folder);  // the folder vanished under the game
    LogCapture log;
    EXPECT_FALSE(PlayerPrefs::Save());
    PlayerPrefs::FlushIfDirty();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // reported once, not every frame
    fs::create_directories(folder);
    // No setter is called again: the change from before the failure is still pending, and this
    // flush writes it once the folder is back.
    PlayerPrefs::FlushIfDirty();
    EXPECT_TRUE(fs::exists(File()));
    PlayerPrefs::Close();
    PlayerPrefs::Open(folder);
    EXPECT_EQ(PlayerPrefs::GetString("gold"), "1");
}
