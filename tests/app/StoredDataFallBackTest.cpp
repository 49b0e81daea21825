#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/store/PlayerPrefs.h"

namespace {
namespace fs = std::filesystem;
using platform::PlayerPrefs;

// Runs the game headless for a few frames on the data folder; its exit status (-1 when it did not exit).
int RunGame(const fs::path& data) {
    const std::string command = "timeout 60 " + std::string(TL_BINARY_DIR) + "/app/tessaloom --headless --frames 30" +
                                " --data-dir " + data.string() + " >" + (data.parent_path() / "out.txt").string() +
                                " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class StoredDataFallBack : public ::testing::Test {
protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(data);
        PlayerPrefs::Close();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(root);
    }
    fs::path File() const { return data / PlayerPrefs::kFileName; }
    const fs::path root = fs::path(TL_BINARY_DIR) / ("stored-data-" + std::to_string(::getpid()));
    const fs::path data = root / "data";
};
}  // namespace

// One game writes its store; the file is then ruined on disk; the next game reads the last whole file instead
// of starting the player over, and sets the ruined one aside.
TEST_F(StoredDataFallBack, ANextGameFallsBackToTheLastWholeFile) {
    ASSERT_EQ(RunGame(data), 0) << Read(root / "out.txt");
    // A mark of this player, in the store's last two files.
    ASSERT_TRUE(PlayerPrefs::Open(data.string()));
    PlayerPrefs::SetString("test-mark", "kept");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::SetString("test-mark-2", "kept");
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Close();
    const size_t size = fs::file_size(File());
    std::ofstream(File(), std::ios::binary | std::ios::trunc) << std::string(size, '\0');  // a block of zeros

    ASSERT_EQ(RunGame(data), 0) << Read(root / "out.txt");
    const std::string log = Read(data / "log.txt");
    EXPECT_NE(log.find("restored"), std::string::npos) << log;
    int aside = 0;
    for (const auto& e : fs::directory_iterator(data))
        if (e.path().filename().string().find(".damaged-") != std::string::npos) {
            ++aside;
            EXPECT_EQ(Read(e.path()), std::string(size, '\0'));
        }
    EXPECT_EQ(aside, 1);
    ASSERT_TRUE(PlayerPrefs::Open(data.string())) << "the game wrote a whole file back";
    EXPECT_EQ(PlayerPrefs::GetString("test-mark"), "kept");
}

// A FIFO under the store's name neither hangs the game nor is replaced.
TEST_F(StoredDataFallBack, AFifoUnderTheStoresNameDoesNotHangTheGame) {
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    ASSERT_EQ(RunGame(data), 0) << Read(root / "out.txt");
    EXPECT_TRUE(fs::is_fifo(File()));
    EXPECT_NE(Read(data / "log.txt").find("not a regular file"), std::string::npos);
}
