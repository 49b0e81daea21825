#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>

#include "platform/log/Log.h"
#include "platform/store/PlayerPrefs.h"
#include "ui/result/StageFlowFixture.h"

namespace fs = std::filesystem;

namespace {
constexpr int kKills = 40;
constexpr uint32_t kSeed = 20261227;
constexpr uint32_t kMaxDelayMicros = 30000;  // the result opens a few milliseconds after the push
constexpr int kStage = 25;
constexpr int kGold = 100, kStars = 7;

class ResultKill : public StageFlowFixture {
protected:
    void SetUp() override {
        StageFlowFixture::SetUp();
        char pattern[] = "/tmp/tl-result-kill-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        platform::PlayerPrefs::Close();
        ASSERT_TRUE(platform::PlayerPrefs::Open(folder));
    }
    void TearDown() override {
        platform::PlayerPrefs::Close();
        fs::remove_all(folder);
        StageFlowFixture::TearDown();
    }
    // The player before the clear: stored and in memory.
    void Reset() {
        GameData& d = data();
        d.MyGold = kGold;
        d.MyStar = d.MyRewardStar = kStars;
        SecurityPlayerPrefs::SetInt("MyGold", kGold);
        SecurityPlayerPrefs::SetInt("MyStar", kStars);
        SecurityPlayerPrefs::SetInt("MyRewardStar", kStars);
        d.SSD_Save(kStage, SSD{});
        SecurityPlayerPrefs::Save();
    }
    // Opens the result in the stage just cleared and plays it until killed.
    [[noreturn]] void ClearForever(int started) {
        platform::Log::SetQuiet(true);
        Played(kStage, 2500);  // 3 stars on a first clear
        if (::write(started, "i", 1) != 1) std::_Exit(1);
        Push(GameResultPop::Slot);
        for (;;) Step();
    }
    std::string folder;
};
}  // namespace

// A result killed at any moment after it starts to open leaves the player either untouched or with every grant of
// the clear, gold, stars and the stage's record together, never part of them.
TEST_F(ResultKill, AKillDuringTheResultKeepsAllOrNoneOfItsGrants) {
    std::mt19937 rng(kSeed);
    int none = 0, all = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        Reset();
        int started[2];
        ASSERT_EQ(::pipe(started), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(started[0]);
            ClearForever(started[1]);
        }
        ::close(started[1]);
        char mark;
        ASSERT_EQ(::read(started[0], &mark, 1), 1);
        ::usleep(rng() % kMaxDelayMicros);
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ::close(started[0]);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the result stopped on its own";

        platform::PlayerPrefs::Close();
        ASSERT_TRUE(platform::PlayerPrefs::Open(folder));
        const int gold = SecurityPlayerPrefs::GetInt("MyGold");
        const int stars = SecurityPlayerPrefs::GetInt("MyStar");
        const int rewardStars = SecurityPlayerPrefs::GetInt("MyRewardStar");
        const SSD record = data().SSD_GetData(kStage);
        if (gold == kGold) {
            ++none;
            EXPECT_EQ(stars, kStars) << "kill " << kill;
            EXPECT_EQ(rewardStars, kStars) << "kill " << kill;
            EXPECT_EQ(record.BestStartCnt, 0) << "kill " << kill;
        } else {
            ++all;
            EXPECT_GT(gold, kGold) << "kill " << kill;
            EXPECT_EQ(stars, kStars + 3) << "kill " << kill;
            EXPECT_EQ(rewardStars, kStars + 3) << "kill " << kill;
            EXPECT_EQ(record.BestStartCnt, 3) << "kill " << kill;
            EXPECT_EQ(record.BestScore, 2500) << "kill " << kill;
        }
    }
    std::printf("%d kills: %d before the result was saved, %d after\n", kKills, none, all);
    EXPECT_GT(all, 0) << "no kill came after the result saved";
}
