/*
 * Holds the object's side of activation: flipping the switch or attaching a component changes the
 * object's own data first, then the scene works out what is shown and runs the hooks.
 */
#include "platform/object/GameObject.h"

#include "platform/object/Scene.h"

namespace platform {

namespace detail {
ObjectId IdOf(const GameObject* object) { return object ? object->Id() : ObjectId{}; }
uint32_t TokenOf(const GameObject* object) { return object ? object->ActivationToken() : 0; }
const GameObject* OwnerOf(const Component* component) { return component ? component->gameObject() : nullptr; }
}  // namespace detail

GameObject* GameObject::Create(std::string name, Transform* parent) {
    return Scene::Current().CreateObject(std::move(name), parent);
}

GameObject::GameObject(Scene* scene, std::string name) : objName(std::move(name)), owningScene(scene) {}

GameObject::~GameObject() = default;

void GameObject::SetActive(bool value) {
    if (selfActive == value) return;
    selfActive = value;
    // Raised before the hooks run, so OnDisable already sees the new count.
    if (!value) ++switchOffs;
    owningScene->PropagateActive(this);
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component* raw = component.get();
    raw->owner = this;
    comps.push_back(std::move(component));
    // Owner and list are set first because this can run Awake and OnEnable, which may look up
    // components or attach more.
    owningScene->Refresh(raw);
}

std::string GameObject::Path() const {
    std::string path = objName;
    for (const Transform* t = xf.parent(); t; t = t->parent()) path = t->gameObject()->name() + "/" + path;
    return path;
}

}  // namespace platform
