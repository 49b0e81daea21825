#include <gtest/gtest.h>

#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>

#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"

namespace fs = std::filesystem;
using platform::PlayerPrefs;

namespace {

constexpr int kKills = 200;
constexpr uint32_t kSeed = 20240611;
constexpr uint32_t kMaxDelayMicros = 15000;  // a few writer rounds, so kills land anywhere in a round
constexpr int kValues = 12;
constexpr size_t kValueBytes = 6000;  // large enough that a kill often lands inside a write
const std::string kGeneration = "generation";

// Every entry of a store written at generation g is derived from g, so a mixed or cut file shows.
std::string ValueOf(int64_t g, int k) {
    return std::string(kValueBytes + static_cast<size_t>((g + k) % 7), static_cast<char>('a' + (g + k) % 26)) +
           std::to_string(g);
}
std::string KeyOf(int k) { return "value" + std::to_string(k); }
int ExtraCount(int64_t g) { return static_cast<int>(g % 4); }  // entries come and go between generations
std::string ExtraKey(int k) { return "extra" + std::to_string(k); }

// The writer: opens the store, moves it to the next generation, saves; until killed.
[[noreturn]] void WriteForever(const std::string& folder) {
    platform::Log::SetQuiet(true);
    for (;;) {
        PlayerPrefs::Open(folder);
        const int64_t g = PlayerPrefs::GetInt(kGeneration, 0) + 1;
        PlayerPrefs::SetInt(kGeneration, static_cast<int>(g));
        for (int k = 0; k < kValues; ++k) PlayerPrefs::SetString(KeyOf(k), ValueOf(g, k));
        for (int k = 0; k < 4; ++k) {
            if (k < ExtraCount(g)) PlayerPrefs::SetString(ExtraKey(k), ValueOf(g, -k));
            else PlayerPrefs::DeleteKey(ExtraKey(k));
        }
        PlayerPrefs::Save();
    }
}

class PlayerPrefsKillTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/tl-prefs-kill-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        PlayerPrefs::Close();
    }
    void TearDown() override {
        PlayerPrefs::Close();
        fs::remove_all(folder);
    }
    std::string File(const char* suffix = "") const { return folder + "/" + PlayerPrefs::kFileName + suffix; }
    bool AnythingSetAside() const {
        for (const auto& e : fs::directory_iterator(folder))
            if (e.path().filename().string().find(".damaged-") != std::string::npos) return true;
        return false;
    }
    static ino_t InodeOf(const std::string& path) {
        struct stat st {};
        return ::stat(path.c_str(), &st) == 0 ? st.st_ino : 0;
    }
    // Polls (bounded by count) until the store file has been replaced since `before`.
    void WaitForAFinishedWrite(ino_t before) const {
        for (int poll = 0; poll < 20000 && InodeOf(File()) == before; ++poll) ::usleep(100);
    }
    std::string folder;
};

}  // namespace

// A writer killed at random moments leaves the store whole: the last finished write or the one before,
// never a mix, never set aside as damaged, and its unfinished temp file is dropped by the next open.
TEST_F(PlayerPrefsKillTest, AKilledWriterLeavesTheOldOrTheNewStoreNeverADamagedOne) {
    platform::LogCapture quiet;  // the discarded temp files are reported on the log
    std::mt19937 rng(kSeed);
    int64_t last = 0;
    int advanced = 0, unfinished = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const ino_t before = InodeOf(File());
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever(folder);
        // On a busy machine the writer may start slowly: let most kills come after at least one finished write
        // (the file is replaced by rename, so its inode changes), then wait a random extra time.
        if (kill % 4 != 0) WaitForAFinishedWrite(before);
        ::usleep(rng() % kMaxDelayMicros);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";

        if (fs::exists(File(".tmp"))) ++unfinished;
        ASSERT_TRUE(PlayerPrefs::Open(folder)) << "kill " << kill;
        ASSERT_FALSE(AnythingSetAside()) << "kill " << kill;
        ASSERT_FALSE(fs::exists(File(".tmp"))) << "kill " << kill;
        const int64_t g = PlayerPrefs::GetInt(kGeneration, 0);
        ASSERT_GE(g, last) << "kill " << kill << ": an older store came back";
        if (g > last) ++advanced;
        for (int k = 0; g > 0 && k < kValues; ++k) ASSERT_EQ(PlayerPrefs::GetString(KeyOf(k)), ValueOf(g, k)) << g;
        for (int k = 0; g > 0 && k < 4; ++k) {
            ASSERT_EQ(PlayerPrefs::HasKey(ExtraKey(k)), k < ExtraCount(g)) << g;
            if (k < ExtraCount(g)) ASSERT_EQ(PlayerPrefs::GetString(ExtraKey(k)), ValueOf(g, -k)) << g;
        }
        PlayerPrefs::Close();  // nothing changed: writes nothing
        last = g;
    }
    std::printf("%d kills, %d advanced the store, %d left an unfinished write; last generation %lld\n", kKills,
                advanced, unfinished, static_cast<long long>(last));
    EXPECT_GT(advanced, kKills / 4) << "too few kills came after a finished write to test anything";
    EXPECT_GT(unfinished, 0) << "no kill landed inside a write";
}
