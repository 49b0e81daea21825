#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/object/Component.h"
#include "platform/object/Ref.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform

// The scene-wide pool of inactive copies of templates, keyed by template name. A copy is free while its object is
// inactive; copies that are not lent out are children of the pool's object. The pool never refuses and never
// shrinks. Giving an object back stops its routines, delayed calls and tweens.
class ObjectPool : public platform::Component {
public:
    static ObjectPool* Instance;

    // The copies of each template, in creation order.
    std::map<std::string, std::vector<platform::Ref<platform::GameObject>>, std::less<>> objectPools;
    // The play field, whose children ObjectPoolClear adopts.
    platform::Ref<platform::GameObject> _FieldObj;

    // Makes initialPoolSize inactive copies of the template under the pool. False (nothing changed) when the
    // template is not registered or a pool of that name exists.
    bool CreatePool(std::string_view templateName, int initialPoolSize);
    // Lends the first inactive copy of the template (making the pool, or a new copy, when needed): parented under
    // parent and activated. Null only when the template is not registered.
    platform::GameObject* GetObject(std::string_view templateName, platform::Transform* parent);
    // The component T of the object GetObject lends; null when it has none.
    template <class T>
    T* GetObject(std::string_view templateName, platform::Transform* parent) {
        platform::GameObject* object = GetObject(templateName, parent);
        return object ? object->GetComponent<T>() : nullptr;
    }
    // Deactivates the object and parks it under the pool; a copy becomes free again, any other object is only
    // parked (never lent).
    void Restore(platform::GameObject* object);
    // Gives back every copy of the template's pool; an unknown name does nothing.
    void Restore_Obj(std::string_view templateName);
    // For every pool but the board cells' (whose copies carry a StandingCopy component): drops copies that no longer exist and deactivates the active ones
    // (they stay where they are).
    void Restore_All();
    // Forgets every pool, destroys the pool's children, then registers the objects standing on the play field
    // (its children after the first; inside "Board", its children after the first) under their own names.
    void ObjectPoolClear();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // Where each template's search for a free copy starts: every copy before it is lent, gone or going, and no
    // object has been hidden since the pool last looked (GameObject::SwitchOffs() == seenSwitchOffs), except
    // by the pool itself, which lowers the start to the copy it hid.
    std::map<std::string, size_t, std::less<>> searchFrom;
    uint64_t seenSwitchOffs = 0;
    // The search start of the template; every start goes back to 0 when an object was hidden elsewhere.
    size_t& SearchFrom(const std::string& templateName);
    // The copies of the template note their index (keeperSlot) again.
    static void NoteSlots(std::vector<platform::Ref<platform::GameObject>>& copies);

    platform::GameObject* MakeCopy(std::string_view templateName, platform::Transform* parent);
    void GiveBack(platform::GameObject* object);
    // A shown copy of one of the pool's templates.
    bool IsLentCopy(const platform::GameObject& object) const;
    // The lent copies found under `object` (not looking inside them).
    void CollectLentCopies(const platform::GameObject& object, std::vector<platform::GameObject*>& out) const;
    void Register(platform::GameObject* object);
};
