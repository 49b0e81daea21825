/*
 * Exercises coroutines that a component owns and a scheduler resumes at fixed phases of simulated
 * frames. The routines write frame numbers and phases into a Trace, and a Guard local to most of
 * them counts the coroutine frames still in existence, so tests can check both when a routine
 * resumed and whether its frame was freed. A routine runs inside StartCoroutine up to its first
 * wait, and later frames come from Step. Traces are passed by pointer and must outlive the
 * routines that write to them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "support/FrameDriver.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

// Frame numbers and phases at which a routine passed its marks.
struct Trace {
    std::vector<int> frames;
    std::vector<FramePhase> phases;
    int alive = 0;  // Guard objects living in routine frames
    void Mark() {
        frames.push_back(Time::frameCount());
        phases.push_back(Time::phase());
    }
};

// Lives in a routine's frame; counts how many such frames still exist.
struct Guard {
    // As a coroutine local, a Guard is destroyed when the body ends or when its suspended frame is
    // destroyed, so alive falls in both cases.
    explicit Guard(Trace* t) : t(t) { ++t->alive; }
    ~Guard() { --t->alive; }
    Trace* t;
};

struct Host : Component {};

// Leaves one mark on each side of the wait, so the difference between the two frame numbers is the
// wait's length. The wait is a by-value parameter and thus lives in the coroutine frame.
Routine WaitThenMark(Trace* t, WaitFor wait) {
    Guard g(t);
    t->Mark();
    co_await std::move(wait);
    t->Mark();
}

// Never ends by itself, so alive falls only when something else stops the routine.
Routine MarkForever(Trace* t) {
    Guard g(t);
    for (;;) {
        co_await WaitFrame();
        t->Mark();
    }
}

class Routines : public FrameDriver {
protected:
    Host* host = nullptr;
    Trace trace;
    void SetUp() override {
        FrameDriver::SetUp();
        host = MakeObject("host")->AddComponent<Host>();
    }
};

TEST_F(Routines, WaitsResumeOnTheExpectedFrame) {
    struct Case {
        const char* name;
        // A factory, because each wait is moved into its routine and should be created at the
        // moment the routine starts.
        std::function<WaitFor()> wait;
        int framesAfterStart;
        FramePhase phase;
    };
    // At sixty frames per second 0.2 s is 12 frames, while 0.21 s is 12.6 and rounds up to 13.
    // Zero, negative and sub-frame waits still cost one frame; the end-of-frame wait alone resumes
    // in the frame where it began.
    const Case cases[] = {
        {"0.2 s", [] { return WaitSeconds(0.2f); }, 12, FramePhase::Routines},
        {"0.21 s", [] { return WaitSeconds(0.21f); }, 13, FramePhase::Routines},
        {"0 s", [] { return WaitSeconds(0); }, 1, FramePhase::Routines},
        {"negative", [] { return WaitSeconds(-3); }, 1, FramePhase::Routines},
        {"under a frame", [] { return WaitSeconds(0.001f); }, 1, FramePhase::Routines},
        {"one frame", [] { return WaitFrame(); }, 1, FramePhase::Routines},
        {"three frames", [] { return WaitFrames(3); }, 3, FramePhase::Routines},
        {"zero frames", [] { return WaitFrames(0); }, 1, FramePhase::Routines},
        {"end of frame", [] { return WaitEndOfFrame(); }, 0, FramePhase::EndOfFrame},
    };
    // Started from Update in a later frame, so that the wait does not begin at time 0.
    struct Starter : Component {
        std::function<void()> action;
        void Update() override {
            // The exchange empties action before calling it, so one routine is started although
            // Update runs on every stepped frame.
            if (action) std::exchange(action, nullptr)();
        }
    };
    Starter* starter = MakeObject("starter")->AddComponent<Starter>();
    Step(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace t;
        starter->action = [&] { starter->StartCoroutine(WaitThenMark(&t, c.wait())); };
        // Twenty frames outlast the longest wait of 13, so the routine has finished before its
        // local Trace goes out of scope.
        Step(20);
        ASSERT_EQ(t.frames.size(), 2u);
        EXPECT_EQ(t.frames[1] - t.frames[0], c.framesAfterStart);
        EXPECT_EQ(t.phases[0], FramePhase::Update);
        EXPECT_EQ(t.phases[1], c.phase);
    }
}

TEST_F(Routines, ScaledTimeStretchesSecondWaits) {
    Time::SetTimeScale(0.5f);
    // At half scale a frame adds half as much scaled time, so 0.1 s takes 12 frames instead of 6.
    host->StartCoroutine(WaitThenMark(&trace, WaitSeconds(0.1f)));
    Step(20);
    EXPECT_THAT(trace.frames, ElementsAre(0, 12));
    // The scale is static state shared through Time, so it is put back to 1.
    Time::SetTimeScale(1);
}

TEST_F(Routines, StartRunsAtOnceUpToTheFirstWait) {
    host->StartCoroutine(WaitThenMark(&trace, WaitFrame()));
    EXPECT_THAT(trace.frames, ElementsAre(0));  // before any frame
    Step();
    EXPECT_THAT(trace.frames, ElementsAre(0, 1));
    EXPECT_EQ(trace.alive, 0);  // a finished routine's frame is gone
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(Routines, WaitUntilTestsFromTheNextFrame) {
    bool open = true;  // already true: still waits a frame
    host->StartCoroutine(WaitThenMark(&trace, WaitUntil([&] { return open; })));
    Step();
    EXPECT_THAT(trace.frames, ElementsAre(0, 1));

    Trace later;
    open = false;
    host->StartCoroutine(WaitThenMark(&later, WaitUntil([&] { return open; })));
    // The routine started on frame 1 finds the condition false on frames 2 to 6; it is opened
    // before frame 7, where the second mark lands.
    Step(5);
    open = true;
    Step();
    EXPECT_THAT(later.frames, ElementsAre(1, 7));
}

Routine Child(Trace* t, int frames) {
    Guard g(t);
    // With zero frames the child never suspends and ends inside the parent's co_await. The parent
    // still resumes one frame later, which gives the marks 0 and 1.
    if (frames > 0) co_await WaitFrames(frames);
    t->Mark();
}

Routine Parent(Trace* t, int childFrames) {
    Guard g(t);
    co_await Child(t, childFrames);
    t->Mark();
}

TEST_F(Routines, AwaitingARoutineResumesTheFrameAfterItEnds) {
    struct Case {
        int childFrames;
        std::vector<int> marks;  // child end, parent resume
    };
    const Case cases[] = {{0, {0, 1}}, {1, {1, 2}}, {3, {3, 4}}};
    for (const Case& c : cases) {
        Trace t;
        // Frame numbers restart for each case, so the expected marks can count from 0.
        Time::Reset();
        host->StartCoroutine(Parent(&t, c.childFrames));
        Step(6);
        EXPECT_EQ(t.frames, c.marks) << "child waits " << c.childFrames;
        EXPECT_EQ(t.alive, 0);
    }
}

// Depth 3 builds four nested coroutine frames, for depths 3 down to 0. The innermost waits on time
// and the others wait on their child, so no mark is made before the 100 s pass.
Routine Deep(Trace* t, int depth) {
    Guard g(t);
    if (depth > 0) {
        co_await Deep(t, depth - 1);
    } else {
        co_await WaitSeconds(100);
    }
    t->Mark();
}

TEST_F(Routines, StoppingANestedRoutineDestroysEveryFrameAtOnce) {
    const RoutineHandle h = host->StartCoroutine(Deep(&trace, 3));
    Step(2);
    EXPECT_EQ(trace.alive, 4);
    EXPECT_TRUE(RoutineScheduler::IsRunning(h));
    // The handle belongs to the outermost routine, yet stopping it must free the nested frames
    // too, before the next step.
    host->StopCoroutine(h);
    EXPECT_EQ(trace.alive, 0);
    EXPECT_FALSE(RoutineScheduler::IsRunning(h));
    host->StopCoroutine(h);  // stale handle: ignored
    Step(2);
    EXPECT_TRUE(trace.frames.empty());
}

TEST_F(Routines, HidingOrDestroyingTheOwnerStopsItsRoutines) {
    struct Case {
        const char* name;
        std::function<void(GameObject* owner, GameObject* parent)> end;
    };
    const Case cases[] = {
        {"own object hidden", [](GameObject* o, GameObject*) { o->SetActive(false); }},
        {"parent hidden", [](GameObject*, GameObject* p) { p->SetActive(false); }},
        {"component disabled", [](GameObject* o, GameObject*) { o->GetComponent<Host>()->SetEnabled(false); }},
        {"destroyed at once", [](GameObject* o, GameObject*) { DestroyImmediate(o); }},
        {"destroyed at frame end", [](GameObject* o, GameObject*) { Destroy(o); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Trace t;
        GameObject* parent = MakeObject("parent");
        GameObject* owner = MakeObject("owner", parent->transform());
        // Two of the cases destroy the owner, after which owner and h must not be dereferenced.
        // The id can still be looked up to find out whether they are usable.
        const ObjectId ownerId = owner->Id();
        Host* h = owner->AddComponent<Host>();
        h->StartCoroutine(MarkForever(&t));
        // Two routines on one component, so ending the owner has to stop more than the first one
        // found.
        h->StartCoroutine(MarkForever(&t));
        Step();
        c.end(owner, parent);
        // The deferred Destroy takes effect during this frame, so the count is checked after it.
        Step();
        EXPECT_EQ(t.alive, 0);
        const size_t marks = t.frames.size();
        if (ObjectRegistry::Alive(ownerId)) {
            owner->SetActive(true);
            parent->SetActive(true);
            h->SetEnabled(true);
        }
        Step(3);
        EXPECT_EQ(t.frames.size(), marks);  // nothing resumes after showing it again
        DestroyImmediate(parent);
    }
    EXPECT_EQ(RoutineScheduler::Count(), 0);
}

TEST_F(Routines, HiddenOwnerCannotStartARoutine) {
    host->gameObject()->SetActive(false);
    // The returned handle tests false, and the empty trace shows that the body did not reach its
    // first mark.
    EXPECT_FALSE(host->StartCoroutine(WaitThenMark(&trace, WaitFrame())));
    EXPECT_EQ(trace.alive, 0);
    EXPECT_TRUE(trace.frames.empty());
}

// Destroys its own object, keeps running to its next wait, and must then be gone.
Routine SelfDestruct(Trace* t, GameObject* self) {
    Guard g(t);
    co_await WaitFrame();
    DestroyImmediate(self);
    t->Mark();  // still runs: the frame is destroyed when it next suspends
    co_await WaitFrame();
    t->Mark();
}

Routine StartsAnother(Trace* t, Host* other) {
    co_await WaitFrame();
    // The started routine runs to its first wait inside this call, so its mark precedes the one
    // below.
    other->StartCoroutine(WaitThenMark(t, WaitFrame()));
    t->Mark();
}

TEST_F(Routines, RoutinesMayDestroyTheirOwnerOrStartOthersMidFrame) {
    GameObject* doomed = MakeObject("doomed");
    doomed->AddComponent<Host>()->StartCoroutine(SelfDestruct(&trace, doomed));
    Step(3);
    EXPECT_THAT(trace.frames, ElementsAre(1));
    EXPECT_EQ(trace.alive, 0);

    Trace t;
    Host* other = MakeObject("other")->AddComponent<Host>();
    host->StartCoroutine(StartsAnother(&t, other));
    Step(3);
    // Frame 4: the new routine runs to its wait (mark), then the starter marks; the new one resumes on frame 5.
    EXPECT_THAT(t.frames, ElementsAre(4, 4, 5));
}

// The co_return makes this a coroutine although it never suspends; it is over by the time
// StartCoroutine returns.
Routine CountOnce(int* runs) {
    ++*runs;
    co_return;
}

// Starts a routine that waits a frame, and ends within its own first run.
Routine StartsAWaiterAndEnds(Host* h, Trace* t) {
    h->StartCoroutine(WaitThenMark(t, WaitFrame()));
    co_return;
}

// Routines that end within their first run, at the start or mid-frame, and among them one that started another
// on the way: the ended ones read as stopped, the waiting ones resume on time and can still be found and stopped.
TEST_F(Routines, RoutinesEndingInTheirFirstRunLeaveTheOthersInPlace) {
    int runs = 0;
    Trace waiter;
    const RoutineHandle starter = host->StartCoroutine(StartsAWaiterAndEnds(host, &waiter));
    const RoutineHandle once = host->StartCoroutine(CountOnce(&runs));
    const RoutineHandle forever = host->StartCoroutine(MarkForever(&trace));
    EXPECT_FALSE(RoutineScheduler::IsRunning(starter));
    EXPECT_FALSE(RoutineScheduler::IsRunning(once));
    EXPECT_TRUE(RoutineScheduler::IsRunning(forever));
    EXPECT_EQ(runs, 1);
    // The two left are forever and the waiter that was started from inside starter.
    EXPECT_EQ(RoutineScheduler::Count(), 2);

    struct MidFrame {
        // Parameters are copied into the coroutine frame, so nothing here relies on a closure
        // object staying alive across the wait.
        static Routine Run(Host* h, int* runs, Trace* t) {
            co_await WaitFrame();
            h->StartCoroutine(CountOnce(runs));
            h->StartCoroutine(StartsAWaiterAndEnds(h, t));
            h->StartCoroutine(CountOnce(runs));
        }
    };
    Trace late;
    host->StartCoroutine(MidFrame::Run(host, &runs, &late));
    Step();
    // One run came from the direct start above and two from MidFrame.
    EXPECT_EQ(runs, 3);
    EXPECT_THAT(waiter.frames, ElementsAre(0, 1));
    EXPECT_THAT(late.frames, ElementsAre(1));
    Step();
    EXPECT_THAT(late.frames, ElementsAre(1, 2));
    EXPECT_THAT(trace.frames, ElementsAre(1, 2));
    EXPECT_TRUE(RoutineScheduler::IsRunning(forever));
    host->StopCoroutine(forever);
    EXPECT_FALSE(RoutineScheduler::IsRunning(forever));
    // Both waiters and MidFrame have ended by now, so stopping forever empties the scheduler.
    EXPECT_EQ(RoutineScheduler::Count(), 0);
    EXPECT_EQ(trace.alive, 0);
}

TEST_F(Routines, RoutinesResumeInTheOrderTheyWereStarted) {
    std::vector<int> order;
    struct Logger {
        static Routine Run(std::vector<int>* order, int id, int frames) {
            co_await WaitFrames(frames);
            order->push_back(id);
        }
    };
    // Routine 2 is due on frame 1, the others on frame 2. Its removal from between them must not
    // disturb the order 1, 3, 4.
    host->StartCoroutine(Logger::Run(&order, 1, 2));
    host->StartCoroutine(Logger::Run(&order, 2, 1));
    host->StartCoroutine(Logger::Run(&order, 3, 2));
    host->StartCoroutine(Logger::Run(&order, 4, 2));
    Step(3);
    EXPECT_THAT(order, ElementsAre(2, 1, 3, 4));
}

}  // namespace
