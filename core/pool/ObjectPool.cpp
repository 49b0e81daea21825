/*
 * Lends out copies of templates from one list per template name, where an inactive copy counts as
 * free and an active one as lent. GetObject activates the first free copy or makes a new one;
 * GiveBack hides a copy, stops what it has running and puts it back under the pool. Each list has
 * a search start so that lent copies at its front are not walked again. These starts hold while
 * the global count of deactivations matches the one last seen; a copy's noted slot lets GiveBack
 * adjust a single start instead of resetting them all.
 */
#include "core/pool/ObjectPool.h"

#include <algorithm>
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
    // A pool that has already been replaced as Instance must not clear its successor.
    if (Instance == this) Instance = nullptr;
}

GameObject* ObjectPool::MakeCopy(std::string_view templateName, Transform* parent) {
    GameObject* copy = platform::Instantiate(templateName, nullptr);
    if (!copy) return nullptr;
    // The name is the key by which GiveBack and IsLentCopy find the copy's list again, so a pooled
    // copy must keep it.
    copy->SetName(std::string(templateName));
    copy->transform()->SetPosition(platform::Vector3{});
    copy->transform()->SetEulerZ(0.f);
    copy->transform()->SetParent(parent, true);
    return copy;
}

// Fails for an empty name, an unknown template or a pool that exists already. Copies that cannot
// be made are skipped, so the list may be shorter than asked; an empty list still counts as a
// pool.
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
    NoteSlots(copies);
    objectPools.emplace(std::string(templateName), std::move(copies));
    return true;
}

// Gives the index at which GetObject begins for this template, as a reference the caller updates.
// A template not searched before starts at 0.
size_t& ObjectPool::SearchFrom(const std::string& templateName) {
    if (GameObject::SwitchOffs() != seenSwitchOffs) {
        // Something was hidden behind the pool's back: any copy may be free again.
        for (auto& [name, from] : searchFrom) from = 0;
        seenSwitchOffs = GameObject::SwitchOffs();
    }
    auto it = searchFrom.find(templateName);
    if (it == searchFrom.end()) it = searchFrom.emplace(templateName, 0).first;
    return it->second;
}

// Has to run again whenever entries move: when the first of three copies is erased, the second
// goes from slot 1 to 0. Dead references are passed over.
void ObjectPool::NoteSlots(std::vector<Ref<GameObject>>& copies) {
    for (size_t i = 0; i < copies.size(); ++i)
        if (GameObject* copy = copies[i].Get()) copy->keeperSlot = static_cast<int>(i);
}

GameObject* ObjectPool::GetObject(std::string_view templateName, Transform* parent) {
    auto pool = objectPools.find(templateName);
    if (pool == objectPools.end()) {
        if (!CreatePool(templateName, 1)) return nullptr;
        pool = objectPools.find(templateName);
    }
    auto& copies = pool->second;
    // The first free copy in creation order, as a walk from the front would find it.
    size_t& from = SearchFrom(pool->first);
    if (from > copies.size()) from = 0;
    for (size_t i = from; i < copies.size(); ++i) {
        GameObject* copy = copies[i].Get();
        // Dead entries are skipped but not erased, so the slots noted on later copies stay right.
        if (!copy || copy->activeSelf() || copy->IsDestroying()) continue;
        // Set before activation, whose hooks may use the pool themselves. With slots 0 and 1 lent
        // and 2 free, this returns 2 and moves the start to 3; giving back slot 1 lowers it to 1,
        // and the next request gets that copy.
        from = i + 1;
        copy->keeperSlot = static_cast<int>(i);
        copy->transform()->SetParent(parent, true);
        copy->SetActive(true);
        return copy;
    }
    // Nothing is free up to here, and new copies are appended at or after this index.
    from = copies.size();
    GameObject* copy = MakeCopy(templateName, parent);
    if (!copy) return nullptr;
    copy->SetActive(true);
    // The copy's own hooks may have made more copies of this template; look the list up again.
    auto& list = objectPools.find(templateName)->second;
    copy->keeperSlot = static_cast<int>(list.size());
    list.emplace_back(copy);
    return copy;
}

void ObjectPool::GiveBack(GameObject* object) {
    // Copies of other templates lent under this one (a marker on a piece) come back with it; hidden inside a
    // pooled copy they would stay lent for good.
    std::vector<GameObject*> riders;
    CollectLentCopies(*object, riders);
    // Riders go first, and from a separate list, because giving one back moves it out of the tree
    // that was walked to find it.
    for (GameObject* rider : riders) GiveBack(rider);
    // Taken after the riders are done, so that their deactivations are not counted as part of this
    // one.
    const bool inStep = GameObject::SwitchOffs() == seenSwitchOffs;
    object->SetActive(false);
    // With 10 last seen, a count of 11 means one deactivation and is adopted below if the slot
    // checks out. At 12 a hook hid something else too; 10 is kept, and the next SearchFrom resets
    // all starts.
    if (inStep && GameObject::SwitchOffs() == seenSwitchOffs + 1) {
        // Only this object was hidden. When it is a copy found at its noted place, its template's search starts
        // at it at the latest and every other search stays valid; otherwise the next search starts all over.
        const auto pool = objectPools.find(object->name());
        const int slot = object->keeperSlot;
        // The slot is a hint that has to be confirmed: the object may belong to no pool, or merely
        // share its name with one.
        const bool noted = pool != objectPools.end() && slot >= 0 && static_cast<size_t>(slot) < pool->second.size() &&
                           pool->second[static_cast<size_t>(slot)].Get() == object;
        if (noted) {
            seenSwitchOffs = GameObject::SwitchOffs();
            // The minimum keeps an earlier free copy within reach. A template without an entry
            // needs nothing, as its search begins at 0.
            if (auto from = searchFrom.find(pool->first); from != searchFrom.end())
                from->second = std::min(from->second, static_cast<size_t>(slot));
        }
    }
    // Comes after hiding, so that what disable hooks start is stopped as well. It also cancels a
    // pending timed Restore, which could otherwise take the copy back during its next loan.
    StopActivity(*object);
    object->transform()->SetParent(transform(), true);
}

bool ObjectPool::IsLentCopy(const GameObject& object) const {
    if (!object.activeSelf() || object.IsDestroying()) return false;
    auto it = objectPools.find(object.name());
    if (it == objectPools.end()) return false;
    // The name alone is not proof, as an object outside the pool can carry a template's name; the
    // object itself must be listed.
    for (const Ref<GameObject>& ref : it->second)
        if (ref.Get() == &object) return true;
    return false;
}

void ObjectPool::CollectLentCopies(const GameObject& object, std::vector<GameObject*>& out) const {
    for (Transform* child : object.transform()->Children()) {
        GameObject* o = child->gameObject();
        // A lent copy is not searched further, since GiveBack collects the riders inside it when
        // its turn comes.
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
    // Works on a copy of the list, because hooks run by GiveBack may append to the original.
    // Copies that are already free go through GiveBack too.
    const std::vector<Ref<GameObject>> copies = it->second;
    for (const Ref<GameObject>& ref : copies)
        if (GameObject* copy = ref.Get(); copy && !copy->IsDestroying()) GiveBack(copy);
}

void ObjectPool::Restore_All() {
    for (auto& [name, copies] : objectPools) {
        if (!copies.empty() && copies.front().Get() && CarriesCell(*copies.front().Get())) continue;
        // Erasing shifts the later entries, so the slots are noted anew and the search start
        // returns to 0.
        std::erase_if(copies, [](const Ref<GameObject>& ref) { return !ref.Get() || ref->IsDestroying(); });
        NoteSlots(copies);
        if (auto from = searchFrom.find(name); from != searchFrom.end()) from->second = 0;
        const std::vector<Ref<GameObject>> live = copies;
        for (const Ref<GameObject>& ref : live) {
            GameObject* copy = ref.Get();
            if (!copy || !copy->activeSelf()) continue;
            // Hidden directly and not through GiveBack, so the copies stay under their present
            // parent.
            copy->SetActive(false);
            StopActivity(*copy);
        }
    }
}

// Adopts an existing object into the list of its own name, creating the list if needed. It must
// not be listed yet; if active, it counts as lent.
void ObjectPool::Register(GameObject* object) {
    auto& copies = objectPools[object->name()];
    object->keeperSlot = static_cast<int>(copies.size());
    copies.emplace_back(object);
}

void ObjectPool::ObjectPoolClear() {
    objectPools.clear();
    searchFrom.clear();
    // Copied first, since destroying the children may change the list being walked.
    const std::vector<Transform*> children = transform()->Children();
    for (Transform* child : children) platform::Destroy(child->gameObject());

    GameObject* field = _FieldObj.Get();
    if (!field) return;
    const std::vector<Transform*> fieldChildren = field->transform()->Children();
    // Refills the lists from the objects on the field, leaving out the first child. With children
    // X, Board and P, X is ignored, P is registered, and Board itself is not, but its children
    // from the second on are.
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
