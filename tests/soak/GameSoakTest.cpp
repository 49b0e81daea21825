#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "GameSoak.h"

// The whole game played by seeded players at the screens and the boards, from a fresh install (even seeds) or as a
// returning player further along the map (odd seeds).
//   SOAK_GAME_RUNS    runs (default 2)
//   SOAK_GAME_FRAMES  frames of each run (default 10800, three minutes of play)
//   SOAK_BASE         the seed family (default 1); run i uses seed BASE * 100000 + 90000 + i
//   SOAK_SEED         plays only this seed, to replay a reported run

namespace {

int EnvInt(const char* name, int fallback) {
    const char* v = std::getenv(name);
    return v && *v ? std::atoi(v) : fallback;
}

}  // namespace

TEST_F(GameSoak, SeededPlayersRoamTheScreensAndBoardsWithoutGettingStuck) {
    const int fixedSeed = EnvInt("SOAK_SEED", 0);
    const int runs = fixedSeed ? 1 : std::max(1, EnvInt("SOAK_GAME_RUNS", 2));
    const int frames = std::max(600, EnvInt("SOAK_GAME_FRAMES", 10800));
    const uint32_t base = static_cast<uint32_t>(EnvInt("SOAK_BASE", 1)) * 100000u + 90000u;

    std::map<std::string, int> visits;  // screen -> runs that saw it
    int stuck = 0;
    GameSoakResult sum;
    for (int i = 0; i < runs; ++i) {
        const uint32_t s = fixedSeed ? static_cast<uint32_t>(fixedSeed) : base + static_cast<uint32_t>(i);
        std::printf("[soak] run game seed %u\n", s);
        std::fflush(stdout);
        const GameSoakResult r = Run(s, frames);
        for (const std::string& screen : r.screens) ++visits[screen];
        sum.frames += r.frames;
        sum.taps += r.taps;
        sum.backKeys += r.backKeys;
        sum.moves += r.moves;
        sum.purchases += r.purchases;
        sum.adverts += r.adverts;
        sum.stagesStarted += r.stagesStarted;
        sum.stagesCleared += r.stagesCleared;
        sum.stagesFailed += r.stagesFailed;
        std::printf("[soak] game seed %u%s: %d frames, %zu screens, taps %d, back keys %d, moves %d, purchases %d, "
                    "adverts %d, stages started %d cleared %d failed %d (%s)%s%s\n",
                    s, r.returning ? (" from stage " + std::to_string(r.returning + 1)).c_str() : "", r.frames, r.screens.size(), r.taps, r.backKeys, r.moves, r.purchases, r.adverts,
                    r.stagesStarted, r.stagesCleared, r.stagesFailed, r.providers.c_str(),
                    r.fault.empty() ? "" : " STUCK: ", r.fault.c_str());
        if (!r.fault.empty()) {
            ++stuck;
            ADD_FAILURE() << "game seed " << s << ": " << r.fault << "\n  replay: SOAK_SEED=" << s
                          << " tests_soak --gtest_filter='GameSoak.*'";
        }
    }
    std::string seen;
    for (const auto& [screen, n] : visits) seen += " " + screen + (n > 1 ? " x" + std::to_string(n) : "");
    std::printf("[soak] game: runs %d, screens visited %zu:%s; taps %d, back keys %d, moves %d, purchases %d, "
                "adverts %d, stages started %d cleared %d failed %d, mean frames %.0f, stuck %d\n",
                runs, visits.size(), seen.c_str(), sum.taps, sum.backKeys, sum.moves, sum.purchases, sum.adverts,
                sum.stagesStarted, sum.stagesCleared, sum.stagesFailed, double(sum.frames) / runs, stuck);
    std::fflush(stdout);
}
