#pragma once
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "platform/object/ObjectRegistry.h"

namespace platform {

class Component;

namespace detail {
ObjectId IdOf(const GameObject* object);
uint32_t TokenOf(const GameObject* object);
const GameObject* OwnerOf(const Component* component);
}  // namespace detail

// A checked handle to a scene object or to one of its components. After the object is destroyed the handle
// reads as gone (null). A pooled copy that is hidden and lent again stays the same object; SameOccupant()
// tells whether it has been hidden since the handle was taken.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* p) { Assign(p); }
    template <class U>
        requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>)
    Ref(const Ref<U>& other) {
        Assign(other.Get());
    }

    // The target, or null when it was destroyed (or never set).
    T* Get() const { return ptr && ObjectRegistry::Alive(id) ? ptr : nullptr; }
    bool Alive() const { return Get() != nullptr; }
    // Alive and not hidden (and shown again) since the handle was taken.
    bool SameOccupant() const {
        const GameObject* o = ObjectRegistry::Get(id);
        return ptr && o && detail::TokenOf(o) == token;
    }
    explicit operator bool() const { return Alive(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    void Reset() { *this = Ref(); }
    ObjectId Id() const { return id; }

    // Two handles are equal when they point at the same live target, or are both gone.
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return !Alive(); }
    bool operator==(const T* p) const { return Get() == p; }

private:
    void Assign(T* p) {
        ptr = p;
        if (!p) return;
        const GameObject* owner;
        if constexpr (std::is_base_of_v<GameObject, T>) {
            owner = p;
        } else {
            owner = detail::OwnerOf(static_cast<const Component*>(p));
        }
        id = detail::IdOf(owner);
        token = owner ? detail::TokenOf(owner) : 0;
    }

    T* ptr = nullptr;
    ObjectId id;
    uint32_t token = 0;
};

}  // namespace platform
