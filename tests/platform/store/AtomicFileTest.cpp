#include "platform/store/AtomicFile.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace fs = std::filesystem;
using platform::AtomicFile;

namespace {

std::string ReadWhole(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Game and tester processes started side by side on one data folder write the same files. However their writes
// interleave, the file is always one writer's whole text.
TEST(AtomicFile, WritersInSeveralProcessesNeverMixTheirTexts) {
    const fs::path folder = fs::temp_directory_path() / ("tl-atomic-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "prefs.txt").string();
    constexpr size_t Size = 256 * 1024;
    constexpr int Writes = 150;
    std::string error;
    ASSERT_TRUE(AtomicFile::Write(path, std::string(Size, 'a'), error)) << error;

    pid_t writers[2];
    for (int w = 0; w < 2; ++w) {
        writers[w] = ::fork();
        ASSERT_GE(writers[w], 0);
        if (writers[w] == 0) {
            const std::string text(Size, static_cast<char>('b' + w));
            std::string why;
            for (int i = 0; i < Writes; ++i)
                if (!AtomicFile::Write(path, text, why)) ::_exit(1);
            ::_exit(0);
        }
    }
    int reads = 0, mixed = 0;
    for (bool running = true; running; ++reads) {
        const std::string text = ReadWhole(path);
        if (text.size() != Size || text.find_first_not_of(text.empty() ? 'a' : text[0]) != std::string::npos) ++mixed;
        int status = 0;
        running = ::waitpid(writers[0], &status, WNOHANG) == 0 || ::waitpid(writers[1], &status, WNOHANG) == 0;
    }
    for (const pid_t writer : writers) {
        int status = 0;
        ::waitpid(writer, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a writer failed";
    }
    const std::string last = ReadWhole(path);
    EXPECT_EQ(mixed, 0) << "of " << reads << " reads";
    ASSERT_EQ(last.size(), Size);
    EXPECT_TRUE(last[0] == 'b' || last[0] == 'c');
    EXPECT_EQ(last.find_first_not_of(last[0]), std::string::npos);
    EXPECT_FALSE(fs::exists(AtomicFile::TempPath(path))) << "no write is left unfinished";
    fs::remove_all(folder);
}

// A write finds another process's write going on (its temp file locked, not yet renamed): it waits, leaving that
// temp file alone, and writes its own once the other is done.
TEST(AtomicFile, AWriteWaitsForOneGoingOnInAnotherProcess) {
    const fs::path folder = fs::temp_directory_path() / ("tl-atomic-w-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    const std::string path = (folder / "prefs.txt").string();
    const std::string temp = AtomicFile::TempPath(path);
    const int other = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(other, 0);
    ASSERT_EQ(::write(other, "the other's", 11), 11);
    ASSERT_EQ(::flock(other, LOCK_EX), 0);

    const pid_t writer = ::fork();
    ASSERT_GE(writer, 0);
    if (writer == 0) {
        ::close(other);  // the lock belongs to the other write, not to this process
        std::string why;
        ::_exit(AtomicFile::Write(path, "this one's", why) ? 0 : 1);
    }
    ::usleep(300 * 1000);
    EXPECT_EQ(ReadWhole(temp), "the other's") << "the write went into a temp file that was not its own";
    ASSERT_EQ(std::rename(temp.c_str(), path.c_str()), 0);  // the other write ends
    ::close(other);
    int status = 0;
    ASSERT_EQ(::waitpid(writer, &status, 0), writer);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(ReadWhole(path), "this one's");
    EXPECT_FALSE(fs::exists(temp));
    fs::remove_all(folder);
}

// A temp file left by a write that never finished is told from one another process is writing now.
TEST(AtomicFile, AnUnfinishedWriteIsToldFromOneGoingOn) {
    const fs::path folder = fs::temp_directory_path() / ("tl-atomic-u-" + std::to_string(::getpid()));
    fs::create_directories(folder);
    const std::string temp = AtomicFile::TempPath((folder / "prefs.txt").string());
    EXPECT_FALSE(AtomicFile::Unfinished(temp)) << "no temp file at all";
    std::ofstream(temp) << "half a st";
    EXPECT_TRUE(AtomicFile::Unfinished(temp));
    fs::remove_all(folder);
}

}  // namespace
