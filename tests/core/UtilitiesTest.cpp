/*
 * Checks three small helpers without any scene: cyclic stepping through enum values, a stopwatch
 * that reports seconds, and logging that ends up as errors. The enum steps work from a table of
 * names and values, so Sparse gets its own EnumInfo specialization next to the real
 * ConveyerBeltDir.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>

#include "core/enums/ConveyerBeltDir.h"
#include "core/enums/EnumInfo.h"
#include "core/util/Debug.h"
#include "core/util/Extensions.h"
#include "core/util/StopWatch.h"
#include "platform/log/Log.h"

namespace {
// Values with gaps and a negative one, declared out of order.
enum class Sparse : int32_t { B = 10, A = -5, C = 40 };
}  // namespace
template <>
struct EnumInfo<Sparse> {
    static constexpr std::string_view TypeName = "Sparse";
    // Listed by rising value (-5, 10, 40), not in the order of declaration; this is the order the
    // stepping tests expect.
    static constexpr std::array<EnumEntry, 3> Entries{{{"A", -5}, {"B", 10}, {"C", 40}}};
};

TEST(Extensions, StepsCyclicallyInValueOrder) {
    using D = ConveyerBeltDir;
    const std::pair<D, D> next[] = {{D::Left, D::Top}, {D::Top, D::Right}, {D::Right, D::Bottom}, {D::Bottom, D::Left}};
    for (const auto& [from, to] : next) {
        EXPECT_EQ(Extensions::Next(from), to);
        EXPECT_EQ(Extensions::Before(to), from);
    }
    EXPECT_EQ(Extensions::Next(Sparse::A), Sparse::B);
    EXPECT_EQ(Extensions::Next(Sparse::C), Sparse::A);
    EXPECT_EQ(Extensions::Before(Sparse::A), Sparse::C);
    EXPECT_EQ(Extensions::Before(Sparse::C), Sparse::B);
    // Values outside the enumeration.
    EXPECT_EQ(Extensions::Next(static_cast<Sparse>(11)), Sparse::A);
    // 11 lies between B (10) and C (40), yet Before gives the last entry and not B: an unknown
    // value goes to an end of the cycle, not to its neighbour.
    EXPECT_EQ(Extensions::Before(static_cast<Sparse>(11)), Sparse::C);
    EXPECT_EQ(Extensions::Next(static_cast<D>(9)), D::Left);
    // Fails the build, not the run, if Next stops being usable in constant expressions.
    static_assert(Extensions::Next(D::Bottom) == D::Left);
}

TEST(StopWatch, StopReturnsSecondsOnlyWhileRunning) {
    EXPECT_EQ(StopWatch::Stop("never started"), 0.f);
    StopWatch::Start();
    const float elapsed = StopWatch::Stop("x");
    EXPECT_GE(elapsed, 0.f);
    EXPECT_NEAR(elapsed * 1000.f, std::round(elapsed * 1000.f), 1e-3f);  // whole milliseconds
    // The first Stop ended the measurement, so a second one gives 0 like a Stop without a Start.
    EXPECT_EQ(StopWatch::Stop("again"), 0.f);
}

TEST(Debug, GoesToTheErrorLog) {
    platform::LogCapture log;
    Debug::LogError("stage 12 missing");
    Debug::LogException(std::runtime_error("bad table row"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("stage 12 missing"));
    EXPECT_TRUE(log.Contains("bad table row"));
}

