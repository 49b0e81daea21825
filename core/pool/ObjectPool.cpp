#include "core/pool/ObjectPool.h"

#include <string>

#include "core/pool/StandingCopy.h"
#include "platform/math/Vector3.h"
#include "platform/object/GameObject.h"
#include "platform/object/Scene.h"
#include "platform/object/Templates.h"
#include "platform/object/Transform.h"
#include "platform/tween/TweenManager.h"

using platform::GameObject;
using platform::Ref;
using platform::Transform;

ObjectPool* ObjectPool::Instance = nullptr;

namespace {

constexpr std::string_view FieldBoardName = "Board";

// The board cells' pool is the one whose first copy carries a standing component.
bool CarriesCell(const GameObject& object) {
    for (int i = 0; i < object.componentCount(); ++i)
        if (dynamic_cast<const StandingCopy*>(object.GetComponentAt(i))) return true;
    return false;
}

// Stops what the tree's components have running and kills the tweens of its objects, transforms and components.
void StopActivity(GameObject& object) {
    platform::TweenManager::Kill(&object);
    platform::TweenManager::Kill(object.transform());
    for (int i = 0; i < object.componentCount(); ++i) {
        platform::Component* c = object.GetComponentAt(i);
        c->StopAllCoroutines();
        c->CancelInvoke();
        platform::TweenManager::Kill(c);
    }
    for (Transform* child : object.transform()->Children()) StopActivity(*child->gameObject());
}

}  // namespace

void ObjectPool::Awake() { Instance = this; }

void ObjectPool::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

GameObject* ObjectPool::MakeCopy(std::string_view templateName, Transform* parent) {
    GameObject* copy = platform::Instantiate(templateName, nullptr);
    if (!copy) return nullptr;
    copy->SetName(std::string(templateName));
    copy->transform()->SetPosition(platform::Vector3{});
    copy->transform()->SetEulerZ(0.f);
    copy->transform()->SetParent(parent, true);
    return copy;
}

bool ObjectPool::CreatePool(std::string_view templateName, int initialPoolSize) {
    if (templateName.empty() || !platform::Templates::Has(templateName)) return false;
    if (objectPools.find(templateName) != objectPools.end()) return false;
    std::vector<Ref<GameObject>> copies;
    for (int i = 0; i < initialPoolSize; ++i) {
        GameObject* copy = MakeCopy(templateName, transform());
        if (!copy) continue;
        copy->SetActive(false);
        copies.emplace_back(copy);
    }
    objectPools.emplace(std::string(templateName), std::move(copies));
    return true;
}

GameObject* ObjectPool::GetObject(std::string_view templateName, Transform* parent) {
    if (objectPools.find(templateName) == objectPools.end() && !CreatePool(templateName, 1)) return nullptr;
    auto& copies = objectPools.find(templateName)->second;
    for (const Ref<GameObject>& ref : copies) {
        GameObject* copy = ref.Get();
        if (!copy || copy->activeSelf() || copy->IsDestroying()) continue;
        copy->transform()->SetParent(parent, true);
        copy->SetActive(true);
        return copy;
    }
    GameObject* copy = MakeCopy(templateName, parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    // The copy's own hooks may have made more copies of this template; look the list up again.
    objectPools.find(templateName)->second.emplace_back(copy);
    return copy;
}

void ObjectPool::GiveBack(GameObject* object) {
    // Copies of other templates lent under this one (a marker on a piece) come back with it; hidden inside a
    // pooled copy they would stay lent for good.
    std::vector<GameObject*> riders;
    CollectLentCopies(*object, riders);
    for (GameObject* rider : riders) GiveBack(rider);
    object->SetActive(false);
    StopActivity(*object);
    object->transform()->SetParent(transform(), true);
}

bool ObjectPool::IsLentCopy(const GameObject& object) const {
    if (!object.activeSelf() || object.IsDestroying()) return false;
    auto it = objectPools.find(object.name());
    if (it == objectPools.end()) return false;
    for (const Ref<GameObject>& ref : it->second)
        if (ref.Get() == &object) return true;
    return false;
}

void ObjectPool::CollectLentCopies(const GameObject& object, std::vector<GameObject*>& out) const {
    for (Transform* child : object.transform()->Children()) {
        GameObject* o = child->gameObject();
        if (IsLentCopy(*o))
            out.push_back(o);
        else
            CollectLentCopies(*o, out);
    }
}

void ObjectPool::Restore(GameObject* object) {
    if (!object || object->IsDestroying()) return;
    GiveBack(object);
}

void ObjectPool::Restore_Obj(std::string_view templateName) {
    auto it = objectPools.find(templateName);
    if (it == objectPools.end()) return;
    const std::vector<Ref<GameObject>> copies = it->second;
    for (const Ref<GameObject>& ref : copies)
        if (GameObject* copy = ref.Get(); copy && !copy->IsDestroying()) GiveBack(copy);
}

void ObjectPool::Restore_All() {
    for (auto& [name, copies] : objectPools) {
        if (!copies.empty() && copies.front().Get() && CarriesCell(*copies.front().Get())) continue;
        std::erase_if(copies, [](const Ref<GameObject>& ref) { return !ref.Get() || ref->IsDestroying(); });
        const std::vector<Ref<GameObject>> live = copies;
        for (const Ref<GameObject>& ref : live) {
            GameObject* copy = ref.Get();
            if (!copy || !copy->activeSelf()) continue;
            copy->SetActive(false);
            StopActivity(*copy);
        }
    }
}

void ObjectPool::Register(GameObject* object) { objectPools[object->name()].emplace_back(object); }

void ObjectPool::ObjectPoolClear() {
    objectPools.clear();
    const std::vector<Transform*> children = transform()->Children();
    for (Transform* child : children) platform::Destroy(child->gameObject());

    GameObject* field = _FieldObj.Get();
    if (!field) return;
    const std::vector<Transform*> fieldChildren = field->transform()->Children();
    for (size_t i = 1; i < fieldChildren.size(); ++i) {
        GameObject* child = fieldChildren[i]->gameObject();
        if (child->name() != FieldBoardName) {
            Register(child);
            continue;
        }
        const std::vector<Transform*> cells = child->transform()->Children();
        for (size_t j = 1; j < cells.size(); ++j) Register(cells[j]->gameObject());
    }
}
