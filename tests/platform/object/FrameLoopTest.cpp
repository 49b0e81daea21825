/*
 * Steps a headless world through whole frames and checks what happens in each and in what order,
 * from input hooks to drawing, along with frame timing, scene loads and shutdown. Components,
 * routines and hooks append to the fixture's log, and a test compares the list after stepping. The
 * log is usually cleared after set-up, so only the frame or call under test is compared. The tests
 * that call World::Shutdown call World::Start again before they return.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/FrameDriver.h"
#include "Probe.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/StaticResets.h"
#include "platform/object/World.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/time/Time.h"
#include "platform/time/WaitFor.h"

using namespace platform;
using ::testing::ElementsAre;

namespace {

class FrameLoop : public FrameDriver {
protected:
    std::vector<std::string> log;
};

// Each Update queues one piece of work for every later step of the same frame, so a single pass
// shows the order of those steps.
struct StepProbe : Component {
    std::vector<std::string>* log = nullptr;
    GameObject* victim = nullptr;
    void Update() override {
        log->push_back("update");
        StartCoroutine(Run(log));
        // The pointer is copied into the call, so the call doesn't need this component. A delay of
        // 0 still doesn't run it inline: it comes after the routines.
        Invoke([l = log] { l->push_back("delayed call"); }, 0);
        // Emptying the field makes this a single request. In the first frame the field is still
        // null, so null is passed.
        platform::Destroy(std::exchange(victim, nullptr));
    }
    static Routine Run(std::vector<std::string>* log) {
        co_await WaitEndOfFrame();
        log->push_back("end of frame");
    }
    static Routine Later(std::vector<std::string>* log) {
        // Never ends by itself. The wait comes first, so starting the routine logs nothing.
        for (;;) {
            co_await WaitFrame();
            log->push_back("routine");
        }
    }
};

struct Doomed : Component {
    std::vector<std::string>* log = nullptr;
    void OnDestroy() override { log->push_back("destroyed"); }
};

TEST_F(FrameLoop, AFrameRunsItsStepsInOrder) {
    World::AddInputHook([&] { log.push_back("input"); });
    World::AddDrawHook([&] { log.push_back("draw"); });
    GameObject* victim = MakeObject("victim");
    victim->AddComponent<Doomed>()->log = &log;
    StepProbe* p = MakeObject("probe")->AddComponent<StepProbe>();
    p->log = &log;
    p->StartCoroutine(StepProbe::Later(&log));
    Step();
    // Drops the first frame's lines. Its own "end of frame" is already among them, which is why
    // the next list holds just one.
    log.clear();
    p->victim = victim;
    Step();
    EXPECT_THAT(log, ElementsAre("input", "update", "routine", "delayed call", "end of frame", "destroyed", "draw"));
    EXPECT_EQ(backend().FramesDrawn(), 2);
}

TEST_F(FrameLoop, TimeIsFixedPerFrameWhenHeadless) {
    std::vector<float> deltas;
    World::AddInputHook([&] { deltas.push_back(Time::deltaTime()); });
    StepSeconds(0.5f);
    // 0.5 s at 1/60 s a frame is 30 frames.
    EXPECT_EQ(Time::frameCount(), 30);
    EXPECT_NEAR(Time::time(), 0.5f, 1e-5f);
    for (float d : deltas) EXPECT_FLOAT_EQ(d, 1.f / 60.f);
    int frames = 0;
    // The counter rises with each check, so the condition first holds on the sixth (6 > 5), within
    // the limit of 10.
    EXPECT_TRUE(StepUntil([&] { return ++frames > 5; }, 10));
    EXPECT_FALSE(StepUntil([] { return false; }, 3));
}

TEST_F(FrameLoop, HooksMayRemoveThemselves) {
    int runs = 0;
    int id = 0;
    // The hook takes id by reference because it is built before AddInputHook returns the value. By
    // the time a frame runs the hook, id is set.
    id = World::AddInputHook([&] {
        ++runs;
        World::RemoveInputHook(id);
    });
    Step(3);
    EXPECT_EQ(runs, 1);
}

TEST_F(FrameLoop, LoadingASceneTearsDownTheOldOneAndBuildsTheNew) {
    bool flag = true;
    const int reset = StaticResets::Register([&] { flag = false; });
    SceneManager::Register("First", [&](Scene& s) {
        s.CreateObject("a")->AddComponent<Probe>(&log, "a");
        GameObject* keep = s.CreateObject("keep");
        keep->AddComponent<Probe>(&log, "keep");
        s.DontDestroyOnLoad(keep);
    });
    SceneManager::Register("Second", [&](Scene& s) { s.CreateObject("b")->AddComponent<Probe>(&log, "b"); });

    // Outside a frame the load happens at once: the name and the Awake lines are checked with no
    // Step between.
    ASSERT_TRUE(SceneManager::LoadScene("First"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "First");
    EXPECT_THAT(log, ElementsAre("a:Awake", "a:OnEnable", "keep:Awake", "keep:OnEnable"));
    for (auto* p : FindObjectsOfType<Probe>()) p->logUpdates = false;
    log.clear();

    // Asked for inside a frame: happens at the end of that frame.
    World::AddInputHook([] {
        if (Time::frameCount() == 1) SceneManager::LoadScene("Second");
    });
    Step();
    // Both Start calls still run, since the load asked for at input waits for the frame's end.
    // Only "a" is then torn down; "keep" gets neither OnDisable nor OnDestroy.
    EXPECT_THAT(log, ElementsAre("a:Start", "keep:Start", "a:OnDisable", "a:OnDestroy", "b:Awake", "b:OnEnable"));
    EXPECT_EQ(SceneManager::ActiveSceneName(), "Second");
    EXPECT_FALSE(flag);
    EXPECT_NE(scene().Find("keep"), nullptr);
    EXPECT_EQ(scene().Find("a"), nullptr);

    EXPECT_FALSE(SceneManager::LoadScene("NoSuchScene"));
    // The registered reset refers to the local flag, so it must go before the test returns.
    StaticResets::Unregister(reset);
}

// A singleton kept across scene loads; a second copy destroys itself.
struct Keeper : Probe {
    using Probe::Probe;
    static inline Keeper* Instance = nullptr;
    void Awake() override {
        Probe::Awake();
        if (Instance) {
            // The early return keeps the second copy from taking over Instance.
            platform::Destroy(gameObject());
            return;
        }
        Instance = this;
        Scene::Current().DontDestroyOnLoad(gameObject());
    }
    void OnDestroy() override {
        Probe::OnDestroy();
        // Only the holder clears the pointer, so the second copy's end leaves the first in place.
        if (Instance == this) Instance = nullptr;
    }
};

TEST_F(FrameLoop, ASecondKeptSingletonDestroyedWhileComingUpNeverStarts) {
    SceneManager::Register("WithKeeper", [&](Scene& s) { s.CreateObject("keeper")->AddComponent<Keeper>(&log, "k"); });
    SceneManager::LoadScene("WithKeeper");
    Step();
    log.clear();
    SceneManager::LoadScene("WithKeeper");
    // These lines come from the second copy alone, all within LoadScene. It is still enabled after
    // asking for its destruction, but no Start follows.
    EXPECT_THAT(log, ElementsAre("k:Awake", "k:OnEnable", "k:OnDisable", "k:OnDestroy"));
    EXPECT_EQ(FindObjectsOfType<Keeper>().size(), 1u);
    World::Shutdown();
    EXPECT_EQ(Keeper::Instance, nullptr);
    World::Start();
}

TEST_F(FrameLoop, ShutdownRunsEveryHookAndLeavesNothing) {
    GameObject* o = MakeObject("o");
    o->AddComponent<Probe>(&log, "o");
    Scene::Current().DontDestroyOnLoad(o);
    o->GetComponent<Probe>()->StartCoroutine(StepProbe::Later(&log));
    Step();
    log.clear();
    // Shutdown takes kept objects too, and the endless routine adds no more lines.
    World::Shutdown();
    EXPECT_THAT(log, ElementsAre("o:OnDisable", "o:OnDestroy"));
    EXPECT_EQ(scene().ObjectCount(), 0);
    EXPECT_EQ(Time::frameCount(), 0);
    World::Start();
}

}  // namespace
