/*
 * Checks delayed calls on a component by stepping simulated frames and comparing a log of what
 * ran. Call builds callbacks that append a label and the current frame number to calls, so an
 * expected string fixes both order and time. The expected frames correspond to sixty per second:
 * 0.1 s is frame 6 and 0.5 s is frame 30.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FrameDriver.h"
#include "platform/object/Scene.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/Time.h"

using namespace platform;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

struct Host : Component {};

class DelayedCalls : public FrameDriver {
protected:
    Host* host = nullptr;
    std::vector<std::string> calls;
    void SetUp() override {
        FrameDriver::SetUp();
        host = MakeObject("host")->AddComponent<Host>();
    }
    std::function<void()> Call(std::string what) {
        // The label is copied because the callback outlives this function; the frame number is
        // read when the callback runs.
        return [this, what] { calls.push_back(what + "@" + std::to_string(Time::frameCount())); };
    }
};

TEST_F(DelayedCalls, RunWhenTheirTimeComesInDueOrder) {
    host->Invoke(Call("late"), 0.5f);
    host->Invoke(Call("soon"), 0.1f);
    host->Invoke(Call("now"), 0);
    // 0.49 s is 29.4 frames and rounds up to frame 30, yet it runs before the 0.5 s call because
    // its due time is earlier.
    host->Invoke(Call("same frame as late"), 0.49f);
    EXPECT_TRUE(host->IsInvoking());
    Step(40);
    EXPECT_THAT(calls, ElementsAre("now@1", "soon@6", "same frame as late@30", "late@30"));
    EXPECT_FALSE(host->IsInvoking());
}

TEST_F(DelayedCalls, ASecondNamedCallReplacesTheFirst) {
    host->Invoke("Restore", Call("first"), 0.2f);
    host->Invoke("Other", Call("other"), 0.1f);
    // Replacing also replaces the delay: nothing fires at 0.2 s, frame 12.
    host->Invoke("Restore", Call("second"), 0.5f);
    EXPECT_TRUE(host->IsInvoking("Restore"));
    Step(40);
    EXPECT_THAT(calls, ElementsAre("other@6", "second@30"));
    EXPECT_FALSE(host->IsInvoking("Restore"));
}

TEST_F(DelayedCalls, CancellingByNameOrAll) {
    host->Invoke("a", Call("a"), 0.1f);
    host->Invoke("b", Call("b"), 0.1f);
    host->Invoke(Call("unnamed"), 0.1f);
    host->CancelInvoke("a");
    EXPECT_FALSE(host->IsInvoking("a"));
    EXPECT_TRUE(host->IsInvoking("b"));
    Step(10);
    EXPECT_THAT(calls, ElementsAre("b@6", "unnamed@6"));
    calls.clear();
    host->Invoke("a", Call("a"), 0.1f);
    host->Invoke(Call("unnamed"), 0.1f);
    host->CancelInvoke();
    Step(10);
    EXPECT_THAT(calls, IsEmpty());
}

TEST_F(DelayedCalls, HidingOrDestroyingTheOwnerDropsItsCalls) {
    host->Invoke(Call("hidden"), 0.1f);
    host->gameObject()->SetActive(false);
    // Showing the object again at once proves that its calls were dropped, not just paused.
    host->gameObject()->SetActive(true);
    Host* other = MakeObject("other")->AddComponent<Host>();
    other->Invoke(Call("destroyed"), 0.1f);
    Destroy(other->gameObject());
    Step(10);
    EXPECT_THAT(calls, IsEmpty());
    EXPECT_EQ(InvokeScheduler::Count(), 0);
}

TEST_F(DelayedCalls, ACallMayDestroyItsOwnerAndCancelOthersDueTheSameFrame) {
    GameObject* o = MakeObject("o");
    Host* h = o->AddComponent<Host>();
    // The owner dies while its own callback is running, and victim, due on the same frame, must
    // then be skipped.
    h->Invoke([&] { DestroyImmediate(o); calls.push_back("killer"); }, 0.1f);
    h->Invoke(Call("victim"), 0.1f);
    // A zero delay requested during frame 6 runs on frame 7, not within the same pass.
    host->Invoke([&] { host->Invoke(Call("scheduled inside a call"), 0); }, 0.1f);
    Step(10);
    EXPECT_THAT(calls, ElementsAre("killer", "scheduled inside a call@7"));
}

}  // namespace
