#pragma once
#include "core/util/SingletonScene.h"
#include "core/util/TypeName.h"

// Access to the one component of type T (T derives from Singleton<T>): the cached instance while it exists, else
// the first T in the loaded scenes, else a T on a new scene object named after T's full type name.
template <class T>
class Singleton {
public:
    static T* Instance() {
        if (instance && SingletonScene<T>::Alive(instance)) return instance;
        instance = SingletonScene<T>::FindFirst();
        if (!instance) instance = SingletonScene<T>::Create(TypeName::Of<T>());
        return instance;
    }

protected:
    static inline T* instance = nullptr;
};
