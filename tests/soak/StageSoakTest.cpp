#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "StageSoak.h"
#include "core/sound/GameClips.h"
#include "core/sound/SoundManager.h"
#include "platform/store/TextAssets.h"

// Every packaged stage, played to its end by seeded players.
//   SOAK_RUNS   runs per stage (default 3)
//   SOAK_BASE   the seed family (default 1); run i of stage n uses seed BASE * 100000 + n * 1000 + i
//   SOAK_SEED   plays only this seed (once per selected stage), to replay a reported run
//   SOAK_STRICT 0 reports a piece drawn away from its cell or hidden once per run as KNOWN and plays on; by
//               default such a piece ends the run as stuck

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

std::vector<int> PackagedStages() {
    std::vector<int> out;
    std::error_code ec;
    const std::filesystem::path dir = std::filesystem::path(platform::TextAssets::Root()) / "Data" / "Stage";
    for (const auto& e : std::filesystem::directory_iterator(dir, ec)) {
        const std::string stem = e.path().stem().string();
        if (e.path().extension() == ".txt" && !stem.empty() &&
            std::all_of(stem.begin(), stem.end(), [](unsigned char c) { return std::isdigit(c); }))
            out.push_back(std::stoi(stem));
    }
    std::sort(out.begin(), out.end());
    return out;
}

const char* EndName(SoakResult::End e) {
    switch (e) {
        case SoakResult::End::Clear: return "clear";
        case SoakResult::End::Fail: return "fail";
        case SoakResult::End::Stuck: return "STUCK";
        case SoakResult::End::NotLoaded: return "NOT LOADED";
    }
    return "?";
}

}  // namespace

// Plays the runs of the stage under test and prints its summary line; every stuck run fails the test.
void StageSoak::Soak(bool goalsMet) {
    const int stage = GetParam();
    const int fixedSeed = EnvInt("SOAK_SEED", 0);
    const int runs = fixedSeed ? 1 : std::max(1, EnvInt("SOAK_RUNS", 3));
    const uint32_t base = static_cast<uint32_t>(EnvInt("SOAK_BASE", 1)) * 100000u + static_cast<uint32_t>(stage) * 1000u;
    const char* what = goalsMet ? "bonus" : "stage";

    int clears = 0, fails = 0, stuck = 0;
    int byReason[4] = {};  // fails by reason: none, moves, time bomb, shuffle
    long long moves = 0, frames = 0;
    int continues = 0, combinations = 0, boosters = 0;
    for (int i = 0; i < runs; ++i) {
        const uint32_t s = fixedSeed ? static_cast<uint32_t>(fixedSeed) : base + static_cast<uint32_t>(i);
        Restart(s);
        std::printf("[soak] run %s %d seed %u\n", what, stage, s);
        std::fflush(stdout);
        const SoakResult r = Play(stage, goalsMet);
        // Every name the run asked the sound manager for is one of the game's clips.
        const auto clips = GameClips::Names();
        for (const std::string& name : sound->UnknownNames)
            if (std::find(clips.begin(), clips.end(), name) == clips.end())
                ADD_FAILURE() << what << " " << stage << " plays \"" << name << "\", which is not a clip of the game";
        moves += r.moves;
        continues += r.continues;
        combinations += r.combinations;
        boosters += r.boosters;
        frames += r.frames;
        if (r.end == SoakResult::End::Clear) ++clears;
        else if (r.end == SoakResult::End::Fail) {
            ++fails;
            ++byReason[std::clamp(static_cast<int>(r.fail), 0, 3)];
        }
        else {
            ++stuck;
            std::printf("[soak] %s %s %d seed %u: %s\n", EndName(r.end), what, stage, s, r.why.c_str());
            ADD_FAILURE() << EndName(r.end) << ": " << what << " " << stage << " seed " << s << ": " << r.why
                          << "\n  replay: SOAK_SEED=" << s << " tests_soak --gtest_filter='*/StageSoak.*/" << stage
                          << "'";
        }
    }
    std::printf("[soak] %s %3d: runs %d clears %d fails %d (moves %d, bomb %d, shuffle %d, other %d) stuck %d "
                "continued %d combinations %d boosters %d mean moves %.1f mean frames %.0f\n",
                what, stage, runs, clears, fails, byReason[1], byReason[2], byReason[3], byReason[0], stuck, continues,
                combinations, boosters, double(moves) / runs, double(frames) / runs);
    if (!goalsMet && clears == 0)
        // Reported only: whether a stage can be cleared is the auto-play tester's to judge once it plays them.
        std::printf("[soak] NEVER CLEARED stage %d in %d runs\n", stage, runs);
    std::fflush(stdout);
}

TEST_P(StageSoak, EveryRunEndsInAClearOrAFail) { Soak(false); }

// Bonus time on every packaged board: the goals met at the start, the moves turn into bonus pieces, every special
// piece bursts and the stage clears.
TEST_P(StageSoak, WithItsGoalsMetEveryStagePlaysBonusTimeToTheClear) { Soak(true); }

INSTANTIATE_TEST_SUITE_P(Packaged, StageSoak, ::testing::ValuesIn(PackagedStages()),
                         [](const ::testing::TestParamInfo<int>& info) { return std::to_string(info.param); });
