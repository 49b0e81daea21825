/*
 * Checks the cloud copy of a save on three levels: its JSON form, the frame-based open, commit and
 * read calls, and its survival when the process dies during a write. GameData is turned into text
 * by DataManager, and CloudSaves stores that text under a name in a folder. The fixture points
 * this folder, a static of CloudSaves, at a temporary place. The direct CommitNow and ReadNow
 * calls need no frames, which lets a forked child use them in a tight loop.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <thread>

#include "core/data/DataManager.h"
#include "core/save/GameData.h"
#include "platform/sdk/CloudSaves.h"
#include "support/FrameDriver.h"

namespace fs = std::filesystem;

namespace {

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CloudSave : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        folder = fs::temp_directory_path() / ("cloud-save-test-" + std::to_string(getpid()));
        fs::remove_all(folder);
        // The folder is named but not created, so the first commit has to make it.
        platform::CloudSaves::folder = (folder / "cloud").string();
    }
    void TearDown() override {
        platform::CloudSaves::folder.clear();
        FrameDriver::TearDown();
        fs::remove_all(folder);
    }
    fs::path folder;
};

}  // namespace

// Needs neither frames nor a cloud folder, hence no fixture. Reading and writing back must give
// the identical text, so a renamed field, another key order or changed spacing fails here before
// it reaches players' existing copies.
TEST(CloudSaveForm, TheGoldenCloudJsonReadsAndWritesBackByteForByte) {
    const std::string golden = ReadFile(fs::path(TL_TEST_FIXTURES) / "cloud_save_golden.json");
    ASSERT_FALSE(golden.empty());
    std::string error;
    const std::optional<GameData> save = DataManager::Deserialize<GameData>(golden, &error);
    ASSERT_TRUE(save.has_value()) << error;
    EXPECT_EQ(save->MyGold, 21);
    EXPECT_EQ(save->BestStartData, "321");
    EXPECT_EQ(save->MyItemCnt, (std::vector<int>{4, 0, 2}));
    EXPECT_TRUE(save->AdsFreeChk);
    EXPECT_EQ(DataManager::Serialize(*save), golden);
}

TEST_F(CloudSave, CommitThenReadGivesTheSameBytesOnALaterFrame) {
    bool opened = false, committed = false, read = false;
    std::string back;
    // Each callback writes to locals by reference and runs during a Step, so every call is
    // followed by a Step before its result is used.
    platform::CloudSaves::Open("tl_sd", [&](bool ok) { opened = ok; });
    EXPECT_FALSE(opened) << "answers never come inside the call";
    Step();
    EXPECT_TRUE(opened);
    platform::CloudSaves::Commit("tl_sd", R"({"MyGold":5})", {3600, "Saved game at now"}, [&](bool ok) { committed = ok; });
    Step();
    platform::CloudSaves::Read("tl_sd", [&](bool ok, const std::string& bytes) { read = ok, back = bytes; });
    Step();
    EXPECT_TRUE(committed);
    EXPECT_TRUE(read);
    EXPECT_EQ(back, R"({"MyGold":5})");
    // Only plain names: nothing leaves the folder.
    bool bad = true;
    // The flag starts as true, so false can only come from the callback: the name with a path in
    // it was answered, and answered with a failure.
    platform::CloudSaves::Read("../prefs", [&](bool ok, const std::string&) { bad = ok; });
    Step();
    EXPECT_FALSE(bad);
}

// A child process saves two saves by turns as fast as it can and is killed at random moments; every time, the
// cloud copy is whole: the old one or the new one.
TEST_F(CloudSave, AKilledSaveLeavesTheOldOrTheNewCopy) {
    // The two saves differ greatly in length, since b also carries stars for 400 stages. A mix of
    // both, or a cut copy, can then equal neither text.
    GameData a, b;
    a.MyGold = 111;
    b.MyGold = 222222;
    for (int stage = 1; stage <= 400; ++stage) b.BestStars.Set(std::to_string(stage), stage % 4);
    const std::string textA = DataManager::Serialize(a), textB = DataManager::Serialize(b);
    std::string error;
    // A first whole copy is stored before any kill, so the read below finds one even if a child
    // dies before its first commit.
    ASSERT_TRUE(platform::CloudSaves::CommitNow("tl_sd", textA, {}, error)) << error;

    // The fixed seed repeats the same series of delays, 200 to 3199 microseconds, though where a
    // kill lands still depends on the machine.
    std::mt19937 random(20261228u);
    constexpr int Kills = 200;
    int killedMidWay = 0, tornWrites = 0;
    for (int round = 0; round < Kills; ++round) {
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must never leave this loop, or it would go on running the parent's tests.
            // Even rounds write a and odd ones b, until the kill ends it.
            for (unsigned n = 0;; ++n) {
                std::string e;
                platform::CloudSaves::CommitNow("tl_sd", n % 2 ? textB : textA, {}, e);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(200 + random() % 3000));
        // SIGKILL cannot be caught, so no destructor or cleanup runs in the child, much like a
        // sudden loss of the app.
        kill(child, SIGKILL);
        int status = 0;
        // Waiting makes sure the child is really gone before its files are examined, and leaves no
        // zombie behind.
        waitpid(child, &status, 0);
        killedMidWay += WIFSIGNALED(status);
        // A temp file left behind: the kill came inside a write.
        tornWrites += fs::exists(platform::CloudSaves::PathOf("tl_sd") + ".tmp");
        std::string now;
        ASSERT_TRUE(platform::CloudSaves::ReadNow("tl_sd", now)) << "kill " << round;
        // Equality with one of the two full texts is the real check; the parse after it confirms
        // that the copy also loads.
        ASSERT_TRUE(now == textA || now == textB) << "kill " << round << ": " << now.size() << " bytes";
        ASSERT_TRUE(DataManager::Deserialize<GameData>(now).has_value());
    }
    EXPECT_EQ(killedMidWay, Kills);
    // Without a kill inside a write, the checks above would prove little, so at least one leftover
    // temp file is required.
    EXPECT_GT(tornWrites, 0) << "some kills came inside a write";
    std::printf("cloud save: %d kills (%d inside a write), every copy whole\n", Kills, tornWrites);
}
