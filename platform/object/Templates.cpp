/*
 * Keeps object builders by name and turns one into an object tree: Instantiate creates the root
 * between BeginBuild and EndBuild, lets the builder fill it, then looks it up again by id.
 */
#include "platform/object/Templates.h"

#include <map>

#include "platform/log/Log.h"
#include "platform/object/Scene.h"

namespace platform {
namespace {
std::map<std::string, Templates::Builder, std::less<>>& Registry() {
    static std::map<std::string, Templates::Builder, std::less<>> registry;
    return registry;
}
}  // namespace

void Templates::Register(std::string name, Builder builder) { Registry()[std::move(name)] = std::move(builder); }

bool Templates::Has(std::string_view name) { return Registry().find(name) != Registry().end(); }

GameObject* Templates::Instantiate(std::string_view name, Transform* parent) {
    auto it = Registry().find(name);
    if (it == Registry().end()) {
        Log::Error("unknown template \"" + std::string(name) + "\"");
        return nullptr;
    }
    const Builder builder = it->second;  // a builder may register templates itself
    Scene& scene = Scene::Current();
    scene.BeginBuild();
    GameObject* root = scene.CreateObject(std::string(name), parent);
    // The builder or EndBuild may destroy the object, so from here on it is reached through its
    // id, not the pointer.
    const ObjectId id = root->Id();
    if (builder) builder(*root);
    // Restores the template's name if the builder changed it.
    if (GameObject* alive = ObjectRegistry::Get(id)) alive->SetName(std::string(name));
    scene.EndBuild();
    return ObjectRegistry::Get(id);
}

void Templates::Clear() { Registry().clear(); }

}  // namespace platform
