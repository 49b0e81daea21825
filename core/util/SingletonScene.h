#pragma once
#include <memory>
#include <string>

// How Singleton<T> reaches the loaded scenes: the three operations below are the whole seam.
// Until the scene-object system backs them, a created instance is held here for the life of the program and
// nothing is found in a scene.
template <class T>
class SingletonScene {
public:
    // The first live T in the loaded scenes, or null.
    static T* FindFirst() { return nullptr; }
    // A new scene object named `objectName` carrying a new T; the T.
    static T* Create(const std::string& objectName) {
        (void)objectName;
        held = std::make_unique<T>();
        return held.get();
    }
    // True while the instance has not been destroyed.
    static bool Alive(const T* instance) { return instance != nullptr; }

private:
    static inline std::unique_ptr<T> held;
};
