/*
 * Checks sequences, which place tweens, intervals, callbacks and other sequences on one timeline
 * and play them together. Time moves in steps of 0.25 s, and Mark logs a name with the number of
 * the current step, so an expected entry such as "cb@3" means the callback ran in the step that
 * reached 0.75 s. Value checks between steps show how far the tweens have come. Further tests
 * cover looping, nesting and killing.
 */
#include <gtest/gtest.h>

#include "tests/platform/tween/TweenFixture.h"

using platform::Ease;
using platform::LoopType;
using platform::Sequence;
using platform::TweenManager;

namespace {

// Steps in quarters of a second, recording after each step which quarter it was.
class SequenceFixture : public TweenFixture {
protected:
    void Quarters(int n) {
        for (int i = 0; i < n; ++i) {
            // Counted before the step, so callbacks fired within it log the quarter that it
            // reaches.
            ++quarter;
            Step(0.25f);
        }
    }
    std::function<void()> Mark(std::string name) {
        // The name is copied into the callback, but quarter is read when it fires.
        return [this, name] { events.push_back(name + "@" + std::to_string(quarter)); };
    }
    int quarter = 0;
};

}  // namespace

TEST_F(SequenceFixture, InsertAndInsertCallbackHappenAtTheirTimes) {
    Sequence s = TweenManager::CreateSequence();
    // The tween occupies 0.5 s to 1.5 s, which sets the duration; the callback at 0.75 s falls
    // inside it and adds nothing.
    s.Insert(0.5f, To(10.f, 1.f).SetEase(Ease::Linear).OnStart(Mark("start")).OnComplete(Mark("done")))
        .InsertCallback(0.75f, Mark("cb"))
        .OnComplete(Mark("seq"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);
    Quarters(1);
    EXPECT_FLOAT_EQ(value, 0.f);
    Quarters(3);
    // At 1.0 s the tween has run for half of its second.
    EXPECT_FLOAT_EQ(value, 5.f);
    Quarters(2);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(events, (std::vector<std::string>{"start@2", "cb@3", "done@6", "seq@6"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceFixture, AppendChainsAndJoinAlignsWithThePreviousStart) {
    float other = 0.f;
    Sequence s = TweenManager::CreateSequence();
    s.Append(To(10.f, 1.f).SetEase(Ease::Linear))
        .Append(To(20.f, 1.f).SetEase(Ease::Linear))   // starts from 10, read when reached
        .Join(To(other, 4.f, 0.5f).SetEase(Ease::Linear).OnStart(Mark("joined")));
    EXPECT_FLOAT_EQ(s.Duration(), 2.f);
    // 1.5 s is halfway through the second tween, from 10 to 20. The joined tween began with it at
    // 1.0 s, not at the end of the timeline, and is already finished.
    Quarters(6);
    EXPECT_FLOAT_EQ(value, 15.f);
    EXPECT_FLOAT_EQ(other, 4.f);
    EXPECT_EQ(events, (std::vector<std::string>{"joined@4"}));
}

TEST_F(SequenceFixture, IntervalsAndCallbacksInOrder) {
    Sequence s = TweenManager::CreateSequence();
    // The prepended interval shifts the earlier entries by 0.25 s: the tween runs from 0.25 s to
    // 0.75 s, quarter 3, and the appended interval ends at 1.25 s, quarter 5.
    s.Append(To(10.f, 0.5f).OnComplete(Mark("tween")))
        .AppendCallback(Mark("appended"))
        .AppendInterval(0.5f)
        .AppendCallback(Mark("last"))
        .PrependInterval(0.25f)
        .OnComplete(Mark("seq"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Quarters(1);
    EXPECT_FLOAT_EQ(value, 0.f);   // still in the prepended interval
    Quarters(4);
    EXPECT_EQ(events, (std::vector<std::string>{"tween@3", "appended@3", "last@5", "seq@5"}));
}

TEST_F(SequenceFixture, ZeroLengthEntriesAndEmptySequencesCompleteOnTheNextUpdate) {
    float other = 0.f;
    // These handles are discarded at once; the manager keeps the sequences running until they
    // complete, and its count is 0 at the end.
    TweenManager::CreateSequence().Append(To(7.f, 0.f)).AppendCallback(Mark("cb")).OnComplete(Mark("seq"));
    TweenManager::CreateSequence().OnComplete(Mark("empty"));
    // The zero-length tween applies on the first update, although its sequence goes on for another
    // 0.5 s.
    TweenManager::CreateSequence().Append(To(other, 3.f, 0.f)).AppendInterval(0.5f).OnComplete(Mark("later"));
    Quarters(1);
    EXPECT_FLOAT_EQ(value, 7.f);
    EXPECT_FLOAT_EQ(other, 3.f);
    Quarters(1);
    EXPECT_EQ(events, (std::vector<std::string>{"cb@1", "seq@1", "empty@1", "later@2"}));
    EXPECT_EQ(TweenManager::SequenceCount(), 0);
}

TEST_F(SequenceFixture, LoopsRestartChildrenAndReplayCallbacks) {
    Sequence s = TweenManager::CreateSequence();
    s.Append(To(10.f, 1.f).SetEase(Ease::Linear))
        .Append(To(20.f, 1.f).SetEase(Ease::Linear))   // same target: the rewind must end on the first start
        .InsertCallback(0.5f, Mark("mid"))
        .SetLoops(2)
        .OnStepComplete(Mark("step"));
    Quarters(8);
    EXPECT_FLOAT_EQ(value, 0.f);   // exactly at the start of the second loop
    Quarters(1);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Quarters(7);
    EXPECT_FLOAT_EQ(value, 20.f);
    // One loop lasts 2 s, or 8 quarters, so the callback at 0.5 s fires in quarters 2 and 10.
    EXPECT_EQ(events, (std::vector<std::string>{"mid@2", "step@8", "mid@10", "step@16"}));
}

TEST_F(SequenceFixture, YoyoPlaysBackWithoutFiringChildCallbacks) {
    Sequence s = TweenManager::CreateSequence();
    // The second of the three loops runs backwards. Quarter 5 is 0.25 s into it, so the value has
    // come down from 10 to 7.5; quarter 9 is 0.25 s into the third, forward again. The child's
    // completion is reported at the end of the forward loops, quarters 4 and 12.
    s.Append(To(10.f, 1.f).SetEase(Ease::Linear).OnComplete(Mark("child"))).SetLoops(3, LoopType::Yoyo);
    Quarters(5);
    EXPECT_FLOAT_EQ(value, 7.5f);
    Quarters(4);
    EXPECT_FLOAT_EQ(value, 2.5f);
    Quarters(3);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(events, (std::vector<std::string>{"child@4", "child@12"}));
}

TEST_F(SequenceFixture, EaseAppliesToTheWholeTimeline) {
    Sequence s = TweenManager::CreateSequence();
    s.Append(To(10.f, 1.f).SetEase(Ease::Linear)).SetEase(Ease::InQuad);
    Quarters(2);
    // Half the time eased by InQuad is timeline position 0.25, which the linear child turns into
    // 2.5.
    EXPECT_FLOAT_EQ(value, 2.5f);
}

TEST_F(SequenceFixture, NestedSequencesKeepTheirTimingAndCallbacks) {
    Sequence inner = TweenManager::CreateSequence();
    // Looping twice makes this 2 s long. Placed after the outer 0.5 s interval, its callback falls
    // at 1.5 s and 2.5 s, quarters 6 and 10.
    inner.Append(To(10.f, 1.f).SetEase(Ease::Linear)).AppendCallback(Mark("inner")).SetLoops(2);
    Sequence outer = TweenManager::CreateSequence();
    outer.AppendInterval(0.5f).Append(inner).AppendCallback(Mark("outer"));
    EXPECT_FLOAT_EQ(outer.Duration(), 2.5f);
    Quarters(7);   // 1.75 s: inner at 1.25, its second loop a quarter in
    EXPECT_FLOAT_EQ(value, 2.5f);
    Quarters(3);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(events, (std::vector<std::string>{"inner@6", "inner@10", "outer@10"}));
    EXPECT_FALSE(inner.IsActive());
}

TEST_F(SequenceFixture, KillingASequenceStopsItsChildren) {
    int childKills = 0;
    Sequence s = TweenManager::CreateSequence();
    auto child = To(10.f, 1.f).SetEase(Ease::Linear).OnKill([&] { ++childKills; });
    s.Append(child).AppendCallback(Mark("cb")).OnComplete(Mark("seq"));
    Quarters(2);
    // Without an argument Kill leaves the value where it is, at 5 after half a second, and skips
    // the remaining callbacks. The child's OnKill must still run, exactly once.
    s.Kill();
    Quarters(4);
    EXPECT_FLOAT_EQ(value, 5.f);
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(child.IsActive());
    EXPECT_EQ(childKills, 1);

    // Completing instead runs the rest at once.
    value = 0.f;
    Sequence t = TweenManager::CreateSequence();
    t.Append(To(10.f, 1.f)).AppendCallback(Mark("cb")).OnComplete(Mark("seq"));
    Quarters(1);
    // Completion happens inside this call, so the callbacks log quarter 7, the count left by the 2
    // + 4 + 1 quarters stepped so far.
    t.Kill(true);
    EXPECT_FLOAT_EQ(value, 10.f);
    EXPECT_EQ(events, (std::vector<std::string>{"cb@7", "seq@7"}));
}

TEST_F(SequenceFixture, CallbackKillingItsOwnSequenceStopsTheRest) {
    Sequence s = TweenManager::CreateSequence();
    // The three callbacks share time 0 and run in the order they were added. The second kills the
    // sequence during that pass, so neither the third nor the tween behind them may run.
    s.AppendCallback(Mark("first"))
        .InsertCallback(0.f, [&] { s.Kill(); })
        .InsertCallback(0.f, Mark("never"))
        .Append(To(10.f, 1.f));
    Quarters(4);
    EXPECT_EQ(events, (std::vector<std::string>{"first@1"}));
    EXPECT_FLOAT_EQ(value, 0.f);
}

TEST_F(SequenceFixture, KillByTargetReachesNestedTweensOnly) {
    float other = 0.f;
    Sequence s = TweenManager::CreateSequence();
    s.Append(To(10.f, 1.f).SetEase(Ease::Linear)).Join(To(other, 10.f, 1.f).SetEase(Ease::Linear));
    Quarters(2);
    EXPECT_TRUE(TweenManager::IsTweening(&other));
    // Kill by target returns how many tweens it ended. That tween freezes at 5, halfway, while its
    // sibling in the same sequence plays on to 10.
    EXPECT_EQ(TweenManager::Kill(&other), 1);
    Quarters(2);
    EXPECT_FLOAT_EQ(other, 5.f);
    EXPECT_FLOAT_EQ(value, 10.f);
}
