/*
 * Checks scene-level helpers in a headless frame loop: a find-or-create singleton, an object kept
 * across scene loads, a cheat switch read from settings, and named repeating timers. The fixture's
 * state member feeds the timers through a callback, so a test changes the game state by assigning
 * to it and then stepping frames. The timer table and the state source are static, so the fixture
 * sets them up and clears them around each test.
 */
#include <gtest/gtest.h>

#include "CoreFixtures.h"
#include "support/FrameDriver.h"
#include "core/util/Cheat.h"
#include "core/util/CustomStopWatch.h"
#include "core/util/IsDontDestroy.h"
#include "core/util/Singleton.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/store/Settings.h"

using platform::GameObject;

namespace {
class Jukebox : public Singleton<Jukebox> {};

class SceneUtilities : public FrameDriver {
protected:
    void SetUp() override {
        FrameDriver::SetUp();
        corefix::UsePackagedSettings();
        CustomStopWatch::Timer.clear();
        // The callback captures this, so TearDown has to drop it, or the static source would point
        // at a destroyed fixture.
        CustomStopWatch::SetGameStateSource([this] { return state; });
        watch = MakeObject("CustomStopWatch")->AddComponent<CustomStopWatch>();
    }
    void TearDown() override {
        CustomStopWatch::SetGameStateSource(nullptr);
        CustomStopWatch::Timer.clear();
        FrameDriver::TearDown();
    }
    int CountNamed(const std::string& name) const {
        int n = 0;
        // Counts root objects only; a match below a parent is not seen.
        for (platform::Transform* r : scene().Roots()) n += r->gameObject()->name() == name;
        return n;
    }
    GAMESTATE state = GAMESTATE::ThreeMatch;
    CustomStopWatch* watch = nullptr;
};
}  // namespace

TEST_F(SceneUtilities, SingletonFindsOrCreatesExactlyOne) {
    Jukebox* made = Jukebox::Instance();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(Jukebox::Instance(), made);
    EXPECT_EQ(made->gameObject()->name(), TypeName::Of<Jukebox>());
    EXPECT_EQ(CountNamed(TypeName::Of<Jukebox>()), 1);
    // Once destroyed, the next call finds the one already in the scene rather than making another.
    platform::Destroy(made->gameObject());
    Step();
    Jukebox* placed = MakeObject("Music")->AddComponent<Jukebox>();
    EXPECT_EQ(Jukebox::Instance(), placed);
    EXPECT_EQ(CountNamed(TypeName::Of<Jukebox>()), 0);
}

TEST_F(SceneUtilities, OnlyTheFirstKeptObjectSurvivesAndOutlivesTheScene) {
    platform::SceneManager::Register("next", [](platform::Scene&) {});
    GameObject* first = MakeObject("Keep");
    first->AddComponent<IsDontDestroy>();
    platform::Ref<GameObject> second = MakeObject("Keep2");
    second->AddComponent<IsDontDestroy>();
    Step();
    EXPECT_FALSE(second.Alive());
    EXPECT_EQ(IsDontDestroy::Instance->gameObject(), first);
    platform::Ref<GameObject> kept = first;
    platform::SceneManager::LoadScene("next");
    Step();
    EXPECT_TRUE(kept.Alive());
    EXPECT_NE(IsDontDestroy::Instance, nullptr);
}

TEST_F(SceneUtilities, CheatIsOffUnlessASettingTurnsItOn) {
    Cheat* cheat = MakeObject("Cheat")->AddComponent<Cheat>();
    EXPECT_EQ(Cheat::Instance, cheat);
    EXPECT_FALSE(cheat->ShowLeftMove);
    platform::Settings::LoadFrom(platform::TextAssets::PathOf(platform::Settings::kAssetPath),
                                 std::string(TL_TEST_FIXTURES) + "/settings_cheat.json");
    Cheat* on = MakeObject("Cheat2")->AddComponent<Cheat>();
    EXPECT_TRUE(on->ShowLeftMove);
    // Settings are shared by the whole process, so the packaged ones are put back for the tests
    // that follow.
    corefix::UsePackagedSettings();
}

TEST_F(SceneUtilities, ATimerCallsItsActionOncePerDelayAndReplacesItsNamesake) {
    int old = 0, calls = 0;
    watch->StartTimer("ScoreUpdate", GAMESTATE::ThreeMatch, 0.f, 0.1f, [&] { ++old; }, false);
    // The name is the same as above, so this start replaces the first timer and old stays 0. The
    // 1.f is the value the timer counts up from, not a wait.
    watch->StartTimer("ScoreUpdate", GAMESTATE::ThreeMatch, 1.f, 0.1f, [&] { ++calls; }, false);
    EXPECT_EQ(calls, 0);  // the first call comes one delay after the start
    StepSeconds(0.55f);
    EXPECT_EQ(old, 0);
    // 0.1 s is six frames of 1/60 s, so 33 frames give five calls, or four if rounding stretches
    // each delay to seven frames.
    EXPECT_GE(calls, 4);
    EXPECT_LE(calls, 5);
    ASSERT_EQ(CustomStopWatch::Timer.size(), 1u);
    // The value grows by the delay with each call: after five calls it is 1.5.
    EXPECT_NEAR(CustomStopWatch::Timer["ScoreUpdate"].timer, 1.f + 0.1f * calls, 1e-4);
    watch->StopTimer("ScoreUpdate");
    StepSeconds(0.3f);
    EXPECT_LE(calls, 5);
    EXPECT_EQ(CustomStopWatch::Timer.count("ScoreUpdate"), 1u);  // stopping keeps the entry
    watch->StopRemoveTimer("ScoreUpdate");
    EXPECT_TRUE(CustomStopWatch::Timer.empty());
    watch->StopTimer("unknown");
    watch->StopRemoveTimer("unknown");
}

TEST_F(SceneUtilities, ATimerRunsOnlyInItsGameStateUnlessAlways) {
    int stage = 0, always = 0;
    state = GAMESTATE::WorldMap;
    watch->StartTimer("stage", GAMESTATE::ThreeMatch, 0.f, 0.05f, [&] { ++stage; }, false);
    watch->StartTimer("always", GAMESTATE::ThreeMatch, 0.f, 0.05f, [&] { ++always; }, true);
    EXPECT_FALSE(CustomStopWatch::Timer["stage"].stopWatch);  // ended at once
    StepSeconds(0.2f);
    EXPECT_EQ(stage, 0);
    EXPECT_GE(always, 3);
    // A timer running in its state ends when the state changes.
    state = GAMESTATE::ThreeMatch;
    watch->StartTimer("stage", GAMESTATE::ThreeMatch, 0.f, 0.05f, [&] { ++stage; }, false);
    StepSeconds(0.12f);
    const int before = stage;
    EXPECT_GE(before, 1);
    state = GAMESTATE::CarPort;
    StepSeconds(0.2f);
    // One more call is tolerated, since it may fall due before the timer notices the new state.
    EXPECT_LE(stage, before + 1);
    EXPECT_FALSE(CustomStopWatch::Timer["stage"].stopWatch);
}

TEST_F(SceneUtilities, AnActionMayStopOrReplaceItsOwnTimer) {
    int calls = 0, replaced = 0;
    // Both actions change the timer table while the stopwatch is running them, so the entry that
    // holds the running action can vanish or be overwritten in mid-call.
    watch->StartTimer("count", GAMESTATE::ThreeMatch, 0.f, 0.05f, [&] {
        if (++calls == 2) watch->StopRemoveTimer("count");
    }, false);
    watch->StartTimer("swap", GAMESTATE::ThreeMatch, 0.f, 0.05f, [&] {
        watch->StartTimer("swap", GAMESTATE::ThreeMatch, 0.f, 0.05f, [&] { ++replaced; }, false);
    }, false);
    StepSeconds(0.5f);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(CustomStopWatch::Timer.count("count"), 0u);
    // The first 0.05 s installs the inner action, which leaves room for about nine more calls;
    // asking for five allows for frame rounding.
    EXPECT_GE(replaced, 5);
}
