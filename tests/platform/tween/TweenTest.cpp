/*
 * Checks the tween manager on plain floats and small structs, without any scene. Tests create a
 * tween through the fixture's To, which animates a variable and uses its address as the target,
 * then advance time by hand with Step and compare exact values. Linear easing is set wherever a
 * midway value is checked, so that the expected number is simple arithmetic. Parameterised suites
 * cover looping, killing, start modes and rotation; the later tests turn to paths, capacity and
 * callbacks that change tweens during an update.
 */
#include <gtest/gtest.h>

#include "platform/log/Log.h"
#include "tests/platform/tween/TweenFixture.h"

using platform::Ease;
using platform::LoopType;
using platform::RotateMode;
using platform::Tween;
using platform::TweenManager;

TEST_F(TweenFixture, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    int starts = 0;
    To(10.f, 1.f).SetEase(Ease::Linear).SetDelay(0.5f).OnStart([&] { ++starts; });
    Step(0.25f);
    EXPECT_EQ(starts, 0);
    value = 4.f;   // changed during the delay: the tween starts from here
    // Total time is now 0.75 s: the first 0.25 s of this step finish the delay and the other 0.25
    // s already move the value, a quarter of the way from 4 to 10.
    Step(0.5f);
    EXPECT_EQ(starts, 1);
    EXPECT_FLOAT_EQ(value, 4.f + 6.f * 0.25f);
    Step(0.75f);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, ZeroLengthTweenCompletesOnTheNextUpdate) {
    int completes = 0;
    auto t = To(5.f, 0.f).OnComplete([&] { ++completes; });
    EXPECT_FLOAT_EQ(value, 0.f);
    // Even with no duration the tween waits for an update: until then the value is untouched and
    // the target counts as tweening.
    EXPECT_TRUE(TweenManager::IsTweening(&value));
    Step(0.016f);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(t.IsActive());
    Step(0.016f);
    EXPECT_EQ(completes, 1);
}

// One looping setup for a tween from 0 to 10 lasting 1 s per loop, with the values expected at
// 1.25 s and after the last loop.
struct LoopCase {
    int loops;
    LoopType type;
    float atOneAndAQuarter;
    float atEnd;
};

class LoopingTween : public TweenFixture, public ::testing::WithParamInterface<LoopCase> {};

TEST_P(LoopingTween, LoopValuesAndStepCallbacks) {
    const LoopCase c = GetParam();
    int steps = 0, completes = 0;
    To(10.f, 1.f).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnStepComplete([&] { ++steps; }).OnComplete([&] {
        ++completes;
        EXPECT_EQ(steps, c.loops);   // the last step completes before the whole tween
    });
    Step(1.25f);
    EXPECT_NEAR(value, c.atOneAndAQuarter, 1e-4f);
    EXPECT_EQ(steps, 1);
    // Runs one loop's time more than is left and then some, so extra step callbacks after the end
    // would show in the counts.
    Step(0.25f, 4 * c.loops);
    EXPECT_NEAR(value, c.atEnd, 1e-4f);
    EXPECT_EQ(steps, c.loops);
    EXPECT_EQ(completes, 1);
}

// At 1.25 s the second loop is a quarter done: Restart is back at 2.5, Yoyo has come down to 7.5,
// and Incremental adds 2.5 to the 10 already gained. Yoyo ends at the start value after an even
// number of loops and at 10 after an odd one.
INSTANTIATE_TEST_SUITE_P(Types, LoopingTween,
    ::testing::Values(LoopCase{2, LoopType::Restart, 2.5f, 10.f},
                      LoopCase{2, LoopType::Yoyo, 7.5f, 0.f},
                      LoopCase{3, LoopType::Yoyo, 7.5f, 10.f},
                      LoopCase{2, LoopType::Incremental, 12.5f, 20.f}));

TEST_F(TweenFixture, OneLongUpdateFiresEveryCrossedStep) {
    int steps = 0, completes = 0;
    To(10.f, 0.5f).SetLoops(5, LoopType::Yoyo).OnStepComplete([&] { ++steps; }).OnComplete([&] { ++completes; });
    // All five loops need 2.5 s, so this single update crosses every loop boundary at once; no
    // step callback may be merged or dropped.
    Step(10.f);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(completes, 1);
    EXPECT_FLOAT_EQ(value, 10.f);
}

TEST_F(TweenFixture, EndlessYoyoRunsUntilKilledByTarget) {
    int steps = 0;
    auto t = To(10.f, 1.f).SetEase(Ease::Linear).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    // 5.5 s make five finished loops and half of the sixth, which runs backwards from 10 and so
    // stands at 5.
    Step(0.5f, 11);
    EXPECT_EQ(steps, 5);
    EXPECT_EQ(t.CompletedLoops(), 5);
    EXPECT_NEAR(value, 5.f, 1e-4f);
    EXPECT_TRUE(TweenManager::IsTweening(&value));
    EXPECT_EQ(TweenManager::Kill(&value), 1);
    EXPECT_FALSE(TweenManager::IsTweening(&value));
    // A tween still alive would have moved to 0 here.
    Step(0.5f);
    EXPECT_NEAR(value, 5.f, 1e-4f);
}

// The two ways to kill, by target or through the handle, each with and without completing.
struct KillCase {
    bool byTarget;
    bool complete;
};

class KilledTween : public TweenFixture, public ::testing::WithParamInterface<KillCase> {};

// A kill without completion freezes the value at 5 and skips OnComplete; with completion the value
// jumps to 10 and OnComplete runs once. OnKill runs once either way.
TEST_P(KilledTween, CompletionOnlyWhenAsked) {
    const KillCase c = GetParam();
    int completes = 0, kills = 0;
    auto t = To(10.f, 1.f).SetEase(Ease::Linear).OnComplete([&] { ++completes; }).OnKill([&] { ++kills; });
    Step(0.5f);
    if (c.byTarget) EXPECT_EQ(TweenManager::Kill(&value, c.complete), 1);
    else t.Kill(c.complete);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
    EXPECT_FLOAT_EQ(value, c.complete ? 10.f : 5.f);
    // This would bring an uninterrupted tween to its end, so it proves that neither the value nor
    // the callbacks react after the kill.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, c.complete ? 10.f : 5.f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(completes, c.complete ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Ways, KilledTween,
    ::testing::Values(KillCase{false, false}, KillCase{false, true}, KillCase{true, false}, KillCase{true, true}));

// A handle kept after its tween is gone must turn into a no-op, even when a newer tween has been
// created since. Otherwise the second Kill or the Pause would stop the fresh tween, and the last
// check would not find it finished.
TEST_F(TweenFixture, StaleHandleNeverReachesTheSlotsNextTween) {
    auto old = To(10.f, 1.f);
    old.Kill();
    Step(0.1f);   // the slot is free again
    float other = 0.f;
    auto fresh = To(other, 1.f, 1.f);
    old.Kill();
    old.Pause();
    EXPECT_FALSE(old.IsActive());
    EXPECT_TRUE(fresh.IsPlaying());
    Step(1.f);
    EXPECT_FLOAT_EQ(other, 1.f);
}

// One combination of From and relative, for a tween that finds its value at 4.
struct StartCase {
    const char* name;
    bool from;
    bool relative;
    float given;
    float shownAtOnce;   // value right after creation
    float atHalf;
    float atEnd;
};

class StartedTween : public TweenFixture, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartedTween, RelativeAndFrom) {
    const StartCase c = GetParam();
    value = 4.f;
    auto t = To(c.given, 1.f).SetEase(Ease::Linear);
    // Either call comes before the first Step, since From has to show its starting value at once
    // and not on the next update.
    if (c.from) t.From(c.relative);
    else t.SetRelative(c.relative);
    EXPECT_FLOAT_EQ(value, c.shownAtOnce);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, c.atHalf);
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, c.atEnd);
}

// RelativeTo ends at 4 + 10 = 14. From jumps to the given 10 and returns to 4; RelativeFrom jumps
// to 4 + 3 = 7, passes 5.5 and returns to 4.
INSTANTIATE_TEST_SUITE_P(Modes, StartedTween,
    ::testing::Values(StartCase{"To", false, false, 10.f, 4.f, 7.f, 10.f},
                      StartCase{"RelativeTo", false, true, 10.f, 4.f, 9.f, 14.f},
                      StartCase{"From", true, false, 10.f, 10.f, 7.f, 4.f},
                      StartCase{"RelativeFrom", true, true, 3.f, 7.f, 5.5f, 4.f}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TweenFixture, PauseRestartAndKeepingACompletedTween) {
    int completes = 0;
    auto t = To(10.f, 1.f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completes; });
    Step(0.5f);
    t.Pause();
    // The paused half second does not count: after Play another 0.5 s is needed to reach 10.
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(t.IsComplete());
    // With auto-kill off the finished tween stays active and can be restarted, yet its target no
    // longer counts as tweening.
    EXPECT_FALSE(TweenManager::IsTweening(&value));
    // Restart puts the value back to the recorded start at once, without waiting for an update.
    t.Restart();
    EXPECT_FLOAT_EQ(value, 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(value, 2.5f);
    // The second run reaches its end too, so completion is reported once per run.
    Step(1.f);
    EXPECT_EQ(completes, 2);
}

TEST_F(TweenFixture, CompleteByTargetJumpsToTheEnd) {
    float other = 0.f;
    int completes = 0;
    To(10.f, 1.f).SetDelay(2.f).OnComplete([&] { ++completes; });
    To(10.f, 1.f).SetLoops(-1, LoopType::Yoyo);
    auto untouched = To(other, 3.f, 1.f);
    // Both tweens on the target are counted: the one still in its 2 s delay and the endless one,
    // which has no last loop to wait for. The single completion comes from the delayed tween, the
    // only one with a callback.
    EXPECT_EQ(TweenManager::Complete(&value), 2);
    EXPECT_EQ(completes, 1);
    EXPECT_FALSE(TweenManager::IsTweening(&value));
    EXPECT_TRUE(untouched.IsPlaying());
}

TEST_F(TweenFixture, UnscaledTweensIgnoreTheTimeScale) {
    float scaled = 0.f;
    To(10.f, 1.f).SetEase(Ease::Linear).SetUpdate(true);
    To(scaled, 10.f, 1.f).SetEase(Ease::Linear);
    // The first argument is the scaled time and the second the unscaled time. Zero scaled time
    // freezes the ordinary tween while the one set to unscaled updates gets half its second.
    TweenManager::Update(0.f, 0.5f);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_FLOAT_EQ(scaled, 0.f);
}

// A turn of 1 s with the angles expected halfway and at its end.
struct RotateCase {
    float from;
    float to;
    RotateMode mode;
    float atHalf;
    float atEnd;
};

class RotatingTween : public TweenFixture, public ::testing::WithParamInterface<RotateCase> {};

TEST_P(RotatingTween, ShortestWayOrBeyond360) {
    const RotateCase c = GetParam();
    value = c.from;
    TweenManager::RotateZ([this] { return value; }, [this](float z) { value = z; }, c.to, 1.f, &value, c.mode)
        .SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_NEAR(value, c.atHalf, 1e-3f);
    Step(0.5f);
    EXPECT_NEAR(value, c.atEnd, 1e-3f);
}

// Fast takes the shorter way and does not wrap the angle: 10 to 350 goes back 20 degrees to -10,
// and 350 to 10 goes on to 370. A target of 720 is the same direction as 0, so Fast stays still,
// while Beyond360 makes both turns.
INSTANTIATE_TEST_SUITE_P(Modes, RotatingTween,
    ::testing::Values(RotateCase{10.f, 350.f, RotateMode::Fast, 0.f, -10.f},
                      RotateCase{350.f, 10.f, RotateMode::Fast, 360.f, 370.f},
                      RotateCase{0.f, 90.f, RotateMode::Fast, 45.f, 90.f},
                      RotateCase{0.f, 720.f, RotateMode::Fast, 0.f, 0.f},
                      RotateCase{0.f, 720.f, RotateMode::Beyond360, 360.f, 720.f},
                      RotateCase{0.f, -360.f, RotateMode::Beyond360, -180.f, -360.f}));

struct Vec3 {
    float x, y, z;
};
struct Rgba {
    float r, g, b, a;
};

TEST_F(TweenFixture, VectorsAndColoursTweenEveryComponent) {
    Vec3 p{0, 0, 0};
    Rgba c{1, 1, 1, 1};
    // Halfway to {2, 4, -8} is {1, 2, -4}. The colour's green goes from 1 to 0.5 and shows 0.75,
    // its alpha from 1 to 0 and shows 0.5.
    TweenManager::To([&] { return p; }, [&](Vec3 v) { p = v; }, Vec3{2, 4, -8}, 1.f, &p).SetEase(Ease::Linear);
    TweenManager::To([&] { return c; }, [&](Rgba v) { c = v; }, Rgba{0, 0.5f, 1, 0}, 1.f, &c).SetEase(Ease::Linear);
    Step(0.5f);
    EXPECT_FLOAT_EQ(p.x, 1.f);
    EXPECT_FLOAT_EQ(p.y, 2.f);
    EXPECT_FLOAT_EQ(p.z, -4.f);
    EXPECT_FLOAT_EQ(c.g, 0.75f);
    EXPECT_FLOAT_EQ(c.a, 0.5f);
}

TEST_F(TweenFixture, SnappingRoundsToWholeUnits) {
    To(10.f, 1.f).SetEase(Ease::Linear).SetSnapping();
    // Unrounded, the value would be 3.3 here.
    Step(0.33f);
    EXPECT_FLOAT_EQ(value, 3.f);
}

TEST_F(TweenFixture, PathMovesAtEvenSpeedThroughItsPoints) {
    Vec3 p{0, 0, 0};
    const platform::PathPoint points[] = {{1, 0, 0}, {10, 0, 0}};
    // The start point is not in the list: the path begins at the value the getter returns, here
    // the origin. Giving each section equal time would put the object at x = 1 halfway.
    TweenManager::Path<Vec3>([&] { return p; }, [&](Vec3 v) { p = v; }, points, 1.f, &p).SetEase(Ease::Linear);
    Step(0.5f);
    // Half the road's length, not the end of its first (short) section.
    EXPECT_NEAR(p.x, 5.f, 0.1f);
    EXPECT_NEAR(p.y, 0.f, 1e-4f);
    Step(0.5f);
    EXPECT_FLOAT_EQ(p.x, 10.f);
}

TEST_F(TweenFixture, CapacityOverflowGrowsWithAWarning) {
    // Small limits make the growth easy to reach; the fixture's teardown sets the usual capacity
    // again.
    TweenManager::SetTweensCapacity(4, 2);
    platform::LogCapture log;
    platform::Log::SetQuiet(true);
    float v[5] = {};
    for (float& x : v) To(x, 1.f, 0.5f);
    TweenManager::CreateSequence();
    TweenManager::CreateSequence();
    // The fifth tween outgrew the four slots and caused this warning; the two sequences still fit
    // their limit, so they add none.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 1);
    TweenManager::CreateSequence();
    // Quiet mode is switched through a static call that the fixture does not reset, so the test
    // has to undo it itself.
    platform::Log::SetQuiet(false);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("tweens"));
    EXPECT_TRUE(log.Contains("sequences"));
    // Capacity doubles on overflow, 4 to 8 for tweens and 2 to 4 for sequences. The three empty
    // sequences do not add to the tween count below.
    EXPECT_EQ(TweenManager::TweensCapacity(), 8);
    EXPECT_EQ(TweenManager::SequencesCapacity(), 4);
    EXPECT_EQ(TweenManager::TweenCount(), 5);
    Step(0.5f);
    for (float x : v) EXPECT_FLOAT_EQ(x, 1.f);
}

TEST_F(TweenFixture, TweenCreatedInACallbackStartsOnTheNextUpdate) {
    float second = 0.f;
    To(1.f, 0.5f).OnComplete([&] { To(second, 10.f, 1.f).SetEase(Ease::Linear); });
    Step(0.5f);
    EXPECT_FLOAT_EQ(value, 1.f);
    EXPECT_TRUE(TweenManager::IsTweening(&second));
    // The update that runs the callback gives the new tween no time; its first movement comes with
    // the next 0.25 s.
    EXPECT_FLOAT_EQ(second, 0.f);
    Step(0.25f);
    EXPECT_FLOAT_EQ(second, 2.5f);
}

TEST_F(TweenFixture, KillingFromInsideCallbacksIsSafe) {
    float b = 0.f, c = 0.f;
    int completes = 0, kills = 0;
    // The handle is declared before the tween is created because the lambda captures it by
    // reference and reads it later, once the assignment has filled it.
    Tween self;
    self = To(10.f, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        if (value >= 5.f) self.Kill();
    }).OnComplete([&] { ++completes; });
    // b's tween, on completing, kills c's (next in the update order) and then itself.
    Tween later;
    Tween killer;
    // All of this happens in the first update, as b's tween lasts exactly one step. Killing itself
    // while completing must still report just one OnKill.
    killer = To(b, 10.f, 0.25f).OnComplete([&] {
        later.Kill();
        killer.Kill();
        TweenManager::Kill(&value);   // value's tween may be gone already: harmless either way
    }).OnKill([&] { ++kills; });
    later = To(c, 10.f, 1.f);
    // The further updates would move value and c if either tween had outlived the callback.
    Step(0.25f, 5);
    EXPECT_FLOAT_EQ(value, 2.5f);   // killed by target on the first update, after its own step
    EXPECT_EQ(completes, 0);
    EXPECT_FLOAT_EQ(b, 10.f);
    EXPECT_FLOAT_EQ(c, 0.f);
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(TweenManager::TweenCount(), 0);
}

TEST_F(TweenFixture, ATweenKillingItselfMidUpdateStopsThere) {
    int completes = 0;
    Tween self;
    self = To(10.f, 1.f).SetEase(Ease::Linear).OnUpdate([&] {
        if (value >= 5.f) self.Kill();
    }).OnComplete([&] { ++completes; });
    // The second update reaches 5 and triggers the kill. The remaining four would carry a live
    // tween past its 1 s end, so the value staying at 5 shows that it stopped.
    Step(0.25f, 6);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_EQ(completes, 0);
    EXPECT_FALSE(self.IsActive());
}
