/*
 * Keeps a table of scene builders by name and replaces the content of the current scene by running
 * one of them. LoadScene does this at once when the frame phase is Idle and no load is running;
 * otherwise the name goes into a single pending slot, which RunPendingLoad empties later.
 */
#include "platform/object/SceneManager.h"

#include <map>

#include "platform/log/Log.h"
#include "platform/object/Scene.h"
#include "platform/object/StaticResets.h"
#include "platform/time/Time.h"

namespace platform {
namespace {
struct State {
    std::map<std::string, SceneManager::Builder, std::less<>> builders;
    std::string pending;
    bool loading = false;
};
State& S() {
    static State state;
    return state;
}

void Load(const std::string& name) {
    State& s = S();
    // Copied, so a builder that registers its own name again does not destroy the function it is
    // running in.
    const SceneManager::Builder builder = s.builders[name];
    s.loading = true;
    Scene& scene = Scene::Current();
    // The resets follow the unload, so they also wipe what the teardown hooks left in static
    // state.
    scene.Unload(true);
    StaticResets::RunAll();
    scene.SetName(name);
    scene.BeginBuild();
    if (builder) builder(scene);
    scene.EndBuild();
    // Objects that destroyed themselves while coming up (a second copy of a kept singleton) go before they start.
    scene.RemoveDestroyed();
    s.loading = false;
}
}  // namespace

void SceneManager::Register(std::string name, Builder builder) { S().builders[std::move(name)] = std::move(builder); }

bool SceneManager::Has(std::string_view name) { return S().builders.find(name) != S().builders.end(); }

std::vector<std::string> SceneManager::Names() {
    std::vector<std::string> names;
    for (const auto& [name, builder] : S().builders) names.push_back(name);
    return names;
}

bool SceneManager::LoadScene(std::string_view name) {
    if (!Has(name)) {
        Log::Error("unknown scene \"" + std::string(name) + "\"");
        return false;
    }
    State& s = S();
    if (s.loading || Time::phase() != FramePhase::Idle) {
        // One slot only: a later request replaces an earlier one, and true here means queued, not
        // loaded.
        s.pending = std::string(name);
        return true;
    }
    Load(std::string(name));
    // Picks up a scene the builder asked for while loading was set.
    RunPendingLoad();
    return true;
}

const std::string& SceneManager::ActiveSceneName() { return Scene::Current().name(); }

void SceneManager::RunPendingLoad() {
    State& s = S();
    while (!s.pending.empty() && !s.loading) {
        const std::string name = std::move(s.pending);
        // Emptied before Load, so a request made during that load survives and gives the loop
        // another turn.
        s.pending.clear();
        Load(name);
    }
}

void SceneManager::CancelPendingLoad() { S().pending.clear(); }

}  // namespace platform
