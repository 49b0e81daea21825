#include <gtest/gtest.h>

#include <signal.h>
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
constexpr uint32_t kMaxSavesAwaited = 2;     // finished saves awaited before the random delay: 0, 1 or 2
constexpr uint32_t kMaxDelayMicros = 10000;  // about a writer round, so kills land anywhere in a round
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

// The writer: opens the store, moves it to the next generation, saves and reports the save on `done`; until
// killed.
[[noreturn]] void WriteForever(const std::string& folder, int done) {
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
        if (PlayerPrefs::Save() && ::write(done, "s", 1) != 1) std::_Exit(1);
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
    std::string folder;
};

}  // namespace

// A writer killed at random moments leaves the store whole: its last finished save or the save it was in,
// never a mix, never older, never set aside as damaged; its unfinished temp file is dropped by the next open.
TEST_F(PlayerPrefsKillTest, AKilledWriterLeavesTheOldOrTheNewStoreNeverADamagedOne) {
    platform::LogCapture quiet;  // the discarded temp files are reported on the log
    std::mt19937 rng(kSeed);
    int64_t last = 0;
    int advanced = 0, unfinished = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        int saves[2];
        ASSERT_EQ(::pipe(saves), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(saves[0]);
            WriteForever(folder, saves[1]);
        }
        ::close(saves[1]);
        const uint32_t awaited = rng() % (kMaxSavesAwaited + 1);
        uint32_t finished = 0;
        char mark;
        while (finished < awaited && ::read(saves[0], &mark, 1) == 1) ++finished;
        ::usleep(rng() % kMaxDelayMicros);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(saves[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped on its own";
        ASSERT_EQ(finished, awaited);

        if (fs::exists(File(".tmp"))) ++unfinished;
        ASSERT_TRUE(PlayerPrefs::Open(folder)) << "kill " << kill;
        ASSERT_FALSE(AnythingSetAside()) << "kill " << kill;
        ASSERT_FALSE(fs::exists(File(".tmp"))) << "kill " << kill;
        const int64_t g = PlayerPrefs::GetInt(kGeneration, 0);
        // Every save the writer finished is in the store; an unfinished one may or may not be.
        ASSERT_GE(g, last + finished) << "kill " << kill << ": a finished save was lost";
        if (g > last) ++advanced;
        for (int k = 0; g > 0 && k < kValues; ++k) ASSERT_EQ(PlayerPrefs::GetString(KeyOf(k)), ValueOf(g, k)) << g;
        for (int k = 0; g > 0 && k < 4; ++k) {
            ASSERT_EQ(PlayerPrefs::HasKey(ExtraKey(k)), k < ExtraCount(g)) << g;
            if (k < ExtraCount(g)) {
                ASSERT_EQ(PlayerPrefs::GetString(ExtraKey(k)), ValueOf(g, -k)) << g;
            }
        }
        PlayerPrefs::Close();  // nothing changed: writes nothing
        last = g;
    }
    std::printf("%d kills, %d advanced the store, %d left an unfinished write; last generation %lld\n", kKills,
                advanced, unfinished, static_cast<long long>(last));
    EXPECT_GT(unfinished, 0) << "no kill landed inside a write";
}
