#pragma once
#include "core/util/TypeName.h"
#include "platform/object/GameObject.h"
#include "platform/object/Ref.h"
#include "platform/object/Scene.h"

// Base of scene components reached as the one instance of their type T (T derives from Singleton<T>).
template <class T>
class Singleton : public platform::Component {
public:
    // The cached instance while it exists; else the first shown T in the scene (cached); else a T on a new scene
    // object named after T's full type name (cached).
    static T* Instance() {
        if (T* cached = instance.Get()) return cached;
        T* found = platform::FindObjectOfType<T>();
        if (!found) found = platform::GameObject::Create(TypeName::Of<T>())->template AddComponent<T>();
        instance = found;
        return found;
    }

protected:
    static inline platform::Ref<T> instance;
};
