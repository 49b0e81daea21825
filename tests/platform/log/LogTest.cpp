/*
 * Checks the log file: how repeated lines are folded, how the file is capped and rolled over, and
 * how text is quoted for it. The fixture points the static Log at a fresh folder, the tests write
 * lines, and Read compares the bytes on disk. The folder setting is shared by the whole process,
 * so it is cleared after each test. The quoting test uses no file.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/log/Log.h"

namespace fs = std::filesystem;
using platform::Log;

namespace {
class LogFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tl-log-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        Log::SetQuiet(true);
        Log::SetFileFolder(folder);
    }
    void TearDown() override {
        // The file is switched off before its folder is deleted, so the log does not go on writing
        // there.
        Log::SetFileFolder("");
        Log::SetQuiet(false);
        fs::remove_all(folder);
    }
    // The suffix ".1" reads the older file. A file that cannot be opened reads as empty text.
    std::string Read(const char* suffix = "") const {
        std::ifstream in(folder + "/" + Log::kFileName + suffix, std::ios::binary);
        std::ostringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }
    std::string folder;
};
}  // namespace

TEST_F(LogFileTest, ARepeatedLineIsWrittenOnceWithItsCount) {
    platform::LogCapture capture;
    Log::Warning("first");
    // The first of the 5000 lines is written at once and the other 4999 are only counted. The
    // count is written when a different line arrives, here the error with the same text.
    for (int i = 0; i < 5000; ++i) Log::Warning("Receive queue full: a frame of 12 bytes is dropped");
    Log::Error("Receive queue full: a frame of 12 bytes is dropped");  // another level is another line
    Log::Warning("later");
    Log::Warning("later");
    // No other line follows, so the flush has to write the open count; the second flush must not
    // write it again.
    Log::Flush();
    Log::Flush();  // nothing more to count
    EXPECT_EQ(Read(),
              "[warning] first\n"
              "[warning] Receive queue full: a frame of 12 bytes is dropped\n"
              "[warning] Receive queue full: a frame of 12 bytes is dropped (repeated 4999 times)\n"
              "[error] Receive queue full: a frame of 12 bytes is dropped\n"
              "[warning] later\n"
              "[warning] later (repeated 1 time)\n");
    // 1 + 5000 + 2 = 5003: folding affects the file only.
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 5003);  // the capture still sees every line
}

TEST_F(LogFileTest, TheFileIsCappedAndTheOldOneKept) {
    const std::string line(999, 'x');  // with "[warning] " and the line feed: 1010 bytes
    const size_t perLine = line.size() + 11;
    const size_t lines = 3 * Log::kMaxFileBytes / perLine;  // three files' worth, each line distinct
    // The number in front keeps neighbouring lines different; equal ones would be folded and the
    // file would never fill.
    for (size_t i = 0; i < lines; ++i) Log::Warning(std::to_string(i) + line);
    const std::string current = Read(), old = Read(".1");
    EXPECT_LE(current.size(), Log::kMaxFileBytes);
    EXPECT_LE(old.size(), Log::kMaxFileBytes);
    // The old file must be nearly full, within two lines of the cap, so it is rolled over only
    // when there is hardly room left.
    EXPECT_GT(old.size(), Log::kMaxFileBytes - 2 * perLine);
    EXPECT_FALSE(fs::exists(folder + "/" + Log::kFileName + ".2"));
    // The newest lines are in the current file, the ones just before it in the old one.
    EXPECT_NE(current.find(std::to_string(lines - 1) + line), std::string::npos);
    // Skips "] " to reach the number; stoul stops at the first x. The line numbered one lower must
    // be in the old file, which shows that none was lost at the change.
    const size_t firstCurrent = std::stoul(current.substr(current.find(']') + 2));
    EXPECT_NE(old.find("] " + std::to_string(firstCurrent - 1) + line + "\n"), std::string::npos);
    // A later run goes on appending to the file it finds.
    Log::SetFileFolder(folder);
    Log::Warning("after a restart");
    EXPECT_EQ(Read().substr(0, current.size()), current);
}

TEST_F(LogFileTest, AFifoUnderTheNameIsNeverWaitedOn) {
    Log::SetFileFolder("");
    // Opening a FIFO for writing normally blocks until a reader opens it, and here none does. The
    // file is switched off while the FIFO is made, so the next SetFileFolder is what meets it.
    ASSERT_EQ(::mkfifo((folder + "/" + Log::kFileName).c_str(), 0600), 0);
    Log::SetFileFolder(folder);
    Log::Warning("goes nowhere");  // returns at once
    EXPECT_TRUE(fs::is_fifo(folder + "/" + Log::kFileName));
}

TEST(LogPrintable, QuotesBytesWithoutControlCharacters) {
    // Valid UTF-8 passes unchanged, while control characters and bytes that form no valid sequence
    // become \x and two hex digits. A backslash is doubled so that it cannot be mistaken for such
    // an escape. The entry with a zero byte gives its length, 9, because a plain literal would end
    // at that byte.
    const std::pair<std::string, std::string> cases[] = {
        {"plain text 1|2", "plain text 1|2"},
        {"tab\there\r\n", "tab\\x09here\\x0d\\x0a"},
        {std::string("nul\0bell\a", 9), "nul\\x00bell\\x07"},
        {"back\\slash", "back\\\\slash"},
        {"\x1b[31mred", "\\x1b[31mred"},
        {"한글 日本語 é", "한글 日本語 é"},
        {"\xff\xfe cut \xe4\xb8", "\\xff\\xfe cut \\xe4\\xb8"},
        {"\xc2\x85 C1 \xc0\xaf overlong \xed\xa0\x80 surrogate", "\\xc2\\x85 C1 \\xc0\\xaf overlong \\xed\\xa0\\x80 surrogate"},
        {"\x7f", "\\x7f"},
    };
    for (const auto& [bytes, quoted] : cases) EXPECT_EQ(Log::Printable(bytes), quoted) << quoted;
}
