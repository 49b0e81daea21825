/*
 * Runs the game frame by frame on one shared State that holds the backend, the clock and the two
 * hook lists. Start fills that state, Step takes every subsystem through one frame in a fixed
 * order of phases, and Shutdown empties it again. Code called from a step can read the phase from
 * Time; scene loading uses it to decide between loading now and queueing.
 */
#include "platform/object/World.h"

#include <optional>
#include <vector>

#include "platform/audio/Audio.h"
#include "platform/object/Application.h"
#include "platform/input/Input.h"
#include "platform/object/Scene.h"
#include "platform/object/SceneManager.h"
#include "platform/object/StaticResets.h"
#include "platform/sdk/Mailbox.h"
#include "platform/render/HeadlessBackend.h"
#include "platform/store/PlayerPrefs.h"
#include "platform/time/FrameClock.h"
#include "platform/time/InvokeScheduler.h"
#include "platform/time/RoutineScheduler.h"
#include "platform/time/Time.h"
#include "platform/tween/TweenManager.h"

namespace platform {
namespace {

struct HookList {
    struct Entry {
        int id;
        World::Hook hook;
    };
    std::vector<Entry> entries;
    int nextId = 1;
    bool dirty = false;

    int Add(World::Hook hook) {
        entries.push_back({nextId, std::move(hook)});
        return nextId++;
    }
    void Remove(int id) {
        for (Entry& e : entries) {
            if (e.id == id) {
                // Only blanked, not erased, because Run may be walking the list by index at this
                // moment.
                e.hook = nullptr;
                dirty = true;
            }
        }
    }
    void Run() {
        // The count is fixed up front, so a hook added by another hook first runs in the next
        // frame.
        const size_t n = entries.size();
        for (size_t i = 0; i < n; ++i) {
            if (entries[i].hook) {
                // Called through a copy: the hook may add others, which can move the entries in
                // memory, or remove itself, which clears the stored function.
                World::Hook hook = entries[i].hook;
                hook();
            }
        }
        if (dirty) {
            // Blanked entries are erased only after the loop, when no index depends on their
            // place.
            std::erase_if(entries, [](const Entry& e) { return !e.hook; });
            dirty = false;
        }
    }
};

struct State {
    bool running = false;
    bool quit = false;
    std::unique_ptr<Backend> backend;
    std::optional<FrameClock> clock;
    HookList input;
    HookList draw;
};

State& S() {
    static State state;
    return state;
}

}  // namespace

void World::Start(std::unique_ptr<Backend> backend) {
    if (S().running) Shutdown();
    State& s = S();
    s.backend = backend ? std::move(backend) : std::make_unique<HeadlessBackend>();
    s.clock = s.backend->FixedFrames() ? FrameClock::Fixed() : FrameClock::Real();
    s.quit = false;
    s.running = true;
    Input::Reset();
    Time::Reset();
    Audio::Update(0, 0.0);
}

void World::Shutdown() {
    State& s = S();
    // A name left in the slot would otherwise be loaded by the next world's first frame.
    SceneManager::CancelPendingLoad();
    Scene& scene = Scene::Current();
    scene.Unload(false);
    scene.SetName("");
    StaticResets::RunAll();
    Input::Reset();
    RoutineScheduler::Clear();
    InvokeScheduler::Clear();
    Mailbox::Clear();
    TweenManager::KillAll();
    // Written after the unload and the resets, so preferences changed by them are saved too.
    PlayerPrefs::FlushIfDirty();
    s.input = HookList{};
    s.draw = HookList{};
    s.backend.reset();
    s.clock.reset();
    s.running = false;
    s.quit = false;
    Time::Reset();
}

bool World::Running() { return S().running; }

bool World::Step() {
    State& s = S();
    if (!s.running) Start();
    Scene& scene = Scene::Current();

    Time::SetPhase(FramePhase::Input);
    // The clock ticks once per frame, before any game code, so all later phases work with the same
    // frame time.
    Time::BeginFrame(s.clock->Tick());
    Audio::Update(Time::frameCount(), Time::timeAsDouble());
    // Only ever set here, never cleared, so a quit requested elsewhere is kept. The frame still
    // runs to its end.
    if (s.backend->PollEvents()) s.quit = true;
    Input::Deliver();
    Application::Deliver();
    s.input.Run();
    Mailbox::Pump();

    Time::SetPhase(FramePhase::Update);
    // Starts come before updates, so a component started in this frame has been set up when the
    // updates run.
    scene.RunStarts();
    scene.RunUpdates();

    Time::SetPhase(FramePhase::Routines);
    RoutineScheduler::ResumeReady();

    Time::SetPhase(FramePhase::DelayedCalls);
    InvokeScheduler::RunDue();

    Time::SetPhase(FramePhase::Tweens);
    TweenManager::Update(Time::deltaTime(), Time::unscaledDeltaTime());

    Time::SetPhase(FramePhase::EndOfFrame);
    RoutineScheduler::ResumeEndOfFrame();

    Time::SetPhase(FramePhase::Cleanup);
    // Objects destroyed during the frame leave the old scene before a queued load replaces it, and
    // both happen before drawing.
    scene.RemoveDestroyed();
    SceneManager::RunPendingLoad();
    PlayerPrefs::FlushIfDirty();

    Time::SetPhase(FramePhase::Draw);
    s.draw.Run();
    s.backend->Draw();
    s.backend->Present();

    // From here until the next step, LoadScene loads at once instead of queueing.
    Time::SetPhase(FramePhase::Idle);
    return !s.quit;
}

void World::RequestQuit() { S().quit = true; }
bool World::QuitRequested() { return S().quit; }
Backend* World::GetBackend() { return S().backend.get(); }

int World::AddInputHook(Hook hook) { return S().input.Add(std::move(hook)); }
void World::RemoveInputHook(int id) { S().input.Remove(id); }
int World::AddDrawHook(Hook hook) { return S().draw.Add(std::move(hook)); }
void World::RemoveDrawHook(int id) { S().draw.Remove(id); }

}  // namespace platform
